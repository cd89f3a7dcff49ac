#!/usr/bin/env bash
# The Events window in a real window (Xvfb, OpenGL, 1024x768), from 2024-04-01 UTC: E lists the
# eclipses with the total eclipse of 2024-04-08 chosen, Enter sets the clock before it and flies
# to the Earth, which is then centred and large with the caption under it and the eclipse's
# central line drawn across it. The next eclipse (the Moon's of 2024-09-18) is watched with the
# Moon in the middle of the view, and the transit of Mercury of 2032 with its dot moving across
# the Sun's disc. Escape then ends the program with 0. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_events"
[ -d "$build/runtime" ] || { echo "SKIP: no run-time folder with the shipped bodies"; exit 0; }
TZ=UTC start_viewer --settings "$LARGE_WINDOW_SETTINGS" --date 2024-04-01T00:00Z

shot() { import -window "$window" "$1"; }
xdotool mousemove --window "$window" 900 650 # out of the way, over no body
xdotool key e
sleep 3 # the search runs a slice a frame
shot list.png
xdotool key Return
sleep 8 # the flight lasts up to four seconds
shot watch.png
grep -q "Watching: Total solar eclipse, magnitude 1.057; the clock set to 2024-Apr-08 16:17" \
    "$work/run.log" || fail "the eclipse of 2024-04-08 was not the one watched"
height=$(images centred-body watch.png) || fail "the Earth is not centred and large after the flight"
echo "The Earth is $height pixels tall"
images central-line watch.png || fail "no central line on the globe"

xdotool key e
sleep 3
xdotool key Down Return # the eclipse after the one the clock stands before
sleep 8
shot lunar.png
grep -q "Watching: Partial lunar eclipse" "$work/run.log" || fail "the lunar eclipse was not watched"
height=$(images centred-body lunar.png) || fail "the Moon is not centred and large"
echo "The Moon is $height pixels tall"

xdotool key e
sleep 2
# The filter's list opens under a click; the transits are its second entry.
xdotool mousemove --window "$window" 510 224 click 1
sleep 1
xdotool key Down Return
sleep 3
xdotool mousemove --window "$window" 656 561 click 1 # Watch
xdotool mousemove --window "$window" 900 650
sleep 20 # ten seconds before the first contact, then a third of the transit
shot transit.png
sleep 4
shot transit-later.png
grep -q "Watching: Transit of Mercury" "$work/run.log" || fail "the transit was not watched"
images moving-dot transit.png transit-later.png || fail "Mercury is not seen crossing the Sun"
xdotool key Escape
expect_exit_zero
echo "PASS"
