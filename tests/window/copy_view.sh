#!/usr/bin/env bash
# Copy and paste a view in a real window (Xvfb, OpenGL, 1024x768): Ctrl+C prints the view text and
# puts it on the clipboard; two days later (Ctrl+Right) Ctrl+V puts the copied view back, which
# the next Ctrl+C shows. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_copy_view"
TZ=UTC start_viewer --settings "$LARGE_WINDOW_SETTINGS" --date 2026-12-17T00:00Z --time-speed 0
copied() { grep -o 'View: orbivane-view 1 date=[^ ]*' "$work/run.log" | sed -n "${1}p"; }
xdotool key ctrl+c
sleep 0.5
[ "$(copied 1)" = "View: orbivane-view 1 date=2026-12-17T00:00:00.000Z" ] ||
    fail "Ctrl+C printed no view of the start: $(copied 1)"
grep -q 'View: orbivane-view 1 .* camera=follow target=Sun pos=' "$work/run.log" ||
    fail "the copied view does not follow the Sun"
xdotool key ctrl+Right ctrl+Right # two days on
sleep 0.5
xdotool key ctrl+v
sleep 0.5
xdotool key ctrl+c
sleep 0.5
[ "$(copied 2)" = "View: orbivane-view 1 date=2026-12-17T00:00:00.000Z" ] ||
    fail "Ctrl+V did not put the copied view back: $(copied 2)"
xdotool key ctrl+Right
sleep 0.5
xdotool key ctrl+c
sleep 0.5
[ "$(copied 3)" = "View: orbivane-view 1 date=2026-12-18T00:00:00.000Z" ] ||
    fail "a day after the view put back the view says $(copied 3)"
xdotool key Escape
expect_exit_zero
echo "PASS"
