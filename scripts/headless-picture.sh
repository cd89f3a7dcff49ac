#!/usr/bin/env bash
# Runs the viewer on a private Xvfb display and saves pictures of its window:
# headless-picture.sh PROGRAM WORKDIR PICTURE.png
# The window sits at the top left of the display, so pointer positions are window positions.
# Three views side by side in PICTURE.png (each also as PICTURE-1.png to PICTURE-3.png): the
# start view, the Galaxy view, and Saturn seen from Iapetus through the Camera dialog. The click assumes the button bar of the 800 x 600 default window.
# ORBIVANE_PICTURE_TOUR=0 keeps the start view only.
set -euo pipefail
program="$1"
workdir="$2"
picture="$3"
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb 1024x768x24
trap stop_xvfb EXIT

base="${picture%.png}"
cd "$workdir"
"$program" >"$workdir/orbivane.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid")
xdotool windowfocus "$window" 2>/dev/null || true

# A press and a release with pauses between: the viewer sees the pointer arrive first.
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.4
}

sleep "${ORBIVANE_PICTURE_DELAY:-4}"
import -window "$window" "$base-1.png"
shots=("$base-1.png")
if [ "${ORBIVANE_PICTURE_TOUR:-1}" != 0 ]; then
    click 298 35
    sleep 2
    import -window "$window" "$base-2.png"
    shots+=("$base-2.png")
    # Back to the solar system, then the Camera dialog: ride along with Iapetus, aim at Saturn.
    click 298 35
    click 214 35
    sleep 0.5
    pick_in_list() {
        click "$1" 162
        for _ in $(seq 1 "$2"); do
            xdotool key Down
        done
    }
    pick_in_list 280 21
    pick_in_list 520 14
    click 490 467
    sleep 2
    import -window "$window" "$base-3.png"
    shots+=("$base-3.png")
fi
convert "${shots[@]}" +append "$picture"

xdotool key --window "$window" Escape 2>/dev/null || true
sleep 2
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
