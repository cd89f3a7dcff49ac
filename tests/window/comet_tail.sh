#!/usr/bin/env bash
# Halley's comet at its 1986 perihelion in a real window (Xvfb, OpenGL, 1024x768), the clock
# paused: Find flies to it and frames its coma (not the tiny nucleus, which would put the camera
# inside a glow that washes out the whole view), and a tail streams from the coma. Escape ends the
# program with 0. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_comet_tail"
start_viewer --settings "$LARGE_WINDOW_SETTINGS" --date 1986-02-09T00:00Z --time-speed 0

xdotool mousemove --window "$window" 900 650
xdotool key slash
sleep 0.3
xdotool type --delay 80 halley
sleep 0.3
xdotool key Return
sleep 6
import -window "$window" halley.png
tail=$(images comet-tail halley.png) || fail "no coma with a tail in the middle of the window"
echo "tail direction and length: $tail"
xdotool key Escape
expect_exit_zero
echo "PASS"
