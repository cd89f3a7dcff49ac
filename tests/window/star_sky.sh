#!/usr/bin/env bash
# The catalogue stars in a real window (Xvfb, OpenGL, 1024x768), looking from the Earth at the
# Moon in Taurus on 2026-12-21 with the clock paused: the sky holds hundreds of sharp points; K
# draws the constellation figures over it, the "Figures" button takes them away again
# (the sky as before), and the figures switched on are remembered in config.dat after Escape.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_star_sky"
[ -d "$build/runtime/sky" ] || { echo "SKIP: the build made no star catalogue"; exit 0; }
start_viewer --settings "$LARGE_WINDOW_SETTINGS" --date 2026-12-21T18:00Z --time-speed 0 \
    --look-from Earth --look-at Moon
shot() { import -window "$window" "$1"; }

xdotool mousemove --window "$window" 900 650
sleep 0.3
shot plain.png
points=$(images star-points plain.png) || fail "the sky shows no stars: $points"
echo "$points"
xdotool key k
sleep 0.5
shot figures.png
lines=$(images figure-lines plain.png figures.png) || fail "K drew no constellation figures: $lines"
echo "$lines"
click 500 35 # Figures
xdotool mousemove --window "$window" 900 650
sleep 0.5
shot again.png
images figure-lines plain.png again.png >/dev/null && fail "the button left the figures on"
xdotool key k
sleep 0.5
xdotool key Escape
expect_exit_zero
settings="$HOME/.config/orbivane/config.dat"
grep -q "^constellations 1" "$settings" ||
    fail "the constellations were not remembered: $(cat "$settings" 2>&1)"
echo "PASS"
