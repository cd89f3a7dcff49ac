#!/usr/bin/env bash
# Getting around in a real window (Xvfb, OpenGL, 1024x768): "/", "sat", Enter flies to Saturn,
# which is then centred and fills a good part of the window; a drag turns the view round it and
# the wheel zooms in; a click on a panel button right after the pointer left the planet opens
# that button's window at the first click; Escape closes it, and Escape again ends the program
# with 0. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_navigation"
# Without shadows: the checks measure the lit globe through the middle, which the rings' dim unlit
# face or their shadow can cross as a dark band when they are drawn.
start_viewer --settings "${LARGE_WINDOW_SETTINGS}shadows 0\r\n"

shot() { import -window "$window" "$1"; }
pointer() { xdotool mousemove --window "$window" "$1" "$2"; }

pointer 900 650 # out of the way, over no body
xdotool key slash
sleep 0.3
xdotool type --delay 80 sat
sleep 0.3
xdotool key Return
sleep 6 # the flight lasts one to four seconds
shot saturn.png
height=$(images centred-body saturn.png) || fail "Saturn is not centred and large after the flight"
echo "Saturn is $height pixels tall"

# A drag turns the view round Saturn, which stays centred.
pointer 512 384
sleep 0.3
xdotool mousedown 1
for x in 532 562 592 622 652; do
    pointer "$x" 394
    sleep 0.05
done
xdotool mouseup 1
pointer 900 650
sleep 0.5
shot dragged.png
images changed saturn.png dragged.png || fail "the drag did not turn the view"
images centred-body dragged.png >/dev/null || fail "Saturn left the centre while dragging"

# Two wheel notches towards the screen zoom in.
xdotool click 4
sleep 0.2
xdotool click 4
sleep 1
shot zoomed.png
images larger-body dragged.png zoomed.png || fail "the wheel did not zoom in"

# The pointer rests on Saturn, then goes to "Camera" and clicks at once.
pointer 512 384
sleep 0.5
shot before.png
xdotool mousemove --window "$window" 214 35 click 1
sleep 0.7
shot dialog.png
images opened before.png dialog.png || fail "the Camera button did not open its window at the first click"
grep -q "Camera" run.log || true

xdotool key Escape
sleep 0.5
shot closed.png
images opened closed.png dialog.png || fail "Escape did not close the Camera window"

xdotool key Escape
expect_exit_zero
echo "PASS"
