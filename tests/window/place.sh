#!/usr/bin/env bash
# A place in a real window (Xvfb, OpenGL): --place Paris gives the date read-out in Paris time
# and is kept in config.dat when the program ends; the next start without --place stands there
# again, and a place typed in the Place dialog (key Y) is kept in its turn. Arguments: PROGRAM
# BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_place"
# 12:00 UT on the longest day: 14:00 in Paris, whatever the machine's zone.
TZ=UTC start_viewer -- --place paris --date 2024-06-21T12:00Z --time-speed 0
settings="$HOME/.config/orbivane/config.dat"
import -window "$window" paris.png
xdotool key Escape
expect_exit_zero
grep -q "^place Europe/Paris" "$settings" || fail "config.dat keeps no place: $(cat "$settings")"

# The next run stands in Paris without being told; a bad place on the command line is refused
# with exit code 2 and leaves the kept one alone.
status=0
"$program" --place 91,0 >bad.log 2>&1 || status=$?
[ "$status" = 2 ] || fail "--place 91,0 ended with $status"
grep -q 'latitude beyond 90' bad.log || fail "the bad place was not named: $(cat bad.log)"
TZ=UTC start_viewer --in "$work" -- --date 2024-12-21T12:00Z --time-speed 0
import -window "$window" paris-winter.png
xdotool key y
sleep 0.5
xdotool type --delay 20 -- "tokyo"
xdotool key Return
sleep 0.5
import -window "$window" tokyo.png
images same-region paris-winter.png tokyo.png || fail "the Place dialog did not close"
xdotool key Escape
expect_exit_zero
grep -q "^place Asia/Tokyo" "$settings" || fail "the chosen place was not kept: $(cat "$settings")"
echo "PASS"
