#!/usr/bin/env bash
# A shape model in a real window (Xvfb, OpenGL, 1024x768): Find "phobos", Enter, then G: the
# camera ends close to Phobos, which is drawn from its shape model and centred. Arguments:
# PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_shapes"
[ -d "$build/runtime" ] || { echo "SKIP: no run-time folder with the shipped bodies"; exit 0; }
TZ=UTC start_viewer --settings "$LARGE_WINDOW_SETTINGS" --date 2026-12-17T12:00Z --time-speed 0
grep -q "Loaded mesh: meshes/shape_phobos.obj" "$work/run.log" || fail "Phobos's shape model was not loaded"
xdotool mousemove --window "$window" 900 650 # out of the way, over no body
xdotool key slash
sleep 0.3
xdotool type --delay 80 phobos
sleep 0.3
xdotool key Return
sleep 6 # the flight lasts one to four seconds
xdotool key g
sleep 5
import -window "$window" phobos.png
height=$(images centred-body phobos.png) || fail "Phobos is not centred and large"
echo "Phobos is $height pixels tall"
xdotool key Escape
expect_exit_zero
echo "PASS"
