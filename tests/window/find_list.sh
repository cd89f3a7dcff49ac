#!/usr/bin/env bash
# Find's list in a real window (Xvfb, OpenGL, 1024x768): "/" opens it at the top of the bodies on
# a calm dark ground; Down then lights the first row (the Sun) and leaves the others as they were,
# so the list had not scrolled; typing "jupitr" lights the best match. Arguments: PROGRAM
# BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_find_list"
[ -d "$build/runtime" ] || { echo "SKIP: no run-time folder with the shipped bodies"; exit 0; }
start_viewer --settings "$LARGE_WINDOW_SETTINGS"

shot() { import -window "$window" "$1"; }
# The list in a 1024-pixel window (src/nav/FindBox.cpp): the 340-pixel panel centred, the list 6
# pixels in from its sides and 48 below its top at y 50, rows of the 11-pixel font's 18 pixels.
list=(348 98 676 18)

xdotool mousemove --window "$window" 900 650 # out of the way, over no body
xdotool key slash
sleep 0.5
shot open.png
images list-rows open.png "${list[@]}" 8 none || fail "the opened list is not a calm list without a lit row"
xdotool key Down
sleep 0.5
shot down.png
images list-rows down.png "${list[@]}" 8 0 || fail "Down did not light the first row"
images same-rows open.png down.png "${list[@]}" 1 8 || fail "the list moved when its first row was chosen"

xdotool type --delay 80 jupitr
sleep 0.5
shot typo.png
images list-rows typo.png "${list[@]}" 1 0 || fail "the best match of \"jupitr\" is not lit"

xdotool key Escape
sleep 0.3
xdotool key Escape
expect_exit_zero
echo "PASS"
