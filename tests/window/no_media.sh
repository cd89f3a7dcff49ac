#!/usr/bin/env bash
# Start-up with no media at all: in an empty working folder the program opens its window with
# the bare interface, logs every input it misses, and ends with 0 soon after Escape, writing
# nothing into the folder. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

# The log lies beside the empty folder, not in it.
work="$build/scratch/window_no_media"
rm -rf "$work" && mkdir -p "$work/empty"
private_home
program_away_from_its_data
start_viewer --in "$work/empty"
import -window "$window" "$work/window.png"
colours=$(convert "$work/window.png" -format %k info:)
[ "$colours" -gt 8 ] || fail "the window shows no interface ($colours colours)"
# The window says why it is empty: a box naming --data, which Escape closes first.
xdotool key Escape
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the first Escape ended the program: no box named the missing data"
xdotool key Escape
expect_exit_zero

for line in \
    'ERROR: No data folder: none of "'"$work"'/empty", ' \
    '; --data DIR names the folder that does.' \
    'Settings: none saved yet' \
    'ERROR: Media archive "data.dat" could not be opened' \
    'ERROR: Map file maps/sun.xml could not be opened!' \
    'ERROR: Map file maps/galaxy.xml could not be opened!' \
    'ERROR: Description file maps/_descriptions.xml could not be opened!' \
    'media_fonts/' \
    'media_gui/'; do
    grep -qF "$line" "$work/run.log" || fail "the log does not say: $line"
done
[ -z "$(ls -A "$work/empty")" ] || fail "the program wrote into its folder: $(ls -A "$work/empty")"
echo "PASS"
