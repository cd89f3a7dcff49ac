#!/usr/bin/env bash
# Close views in a real window (Xvfb, OpenGL, 1024x768): Phobos found and gone to three times,
# then wheeled in, is still drawn whole and centred (before, the camera ended inside it, the body
# cut away by the near plane); Jupiter gone to twice is centred and whole; in the home view a drag
# turns round the Sun, which stays in the middle; with labels on, the Sun's tag beside the
# pointer. The pictures are kept in the scratch folder for a
# look. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_close_views"
start_viewer --settings "$LARGE_WINDOW_SETTINGS" --date 2026-12-24T00:00Z --time-speed 0

shot() { import -window "$window" "$1"; }
pointer() { xdotool mousemove --window "$window" "$1" "$2"; }
find_and_fly() {
    xdotool key slash
    sleep 0.3
    xdotool type --delay 80 "$1"
    sleep 0.3
    xdotool key Return
    sleep 5 # the flight lasts one to four seconds
}
closer() {
    xdotool key g
    sleep 5
}
drag() {
    pointer 700 500
    sleep 0.3
    xdotool mousedown 1
    for step in 1 2 3 4 5 6; do
        pointer $((700 - 40 * step)) $((500 - 10 * step))
        sleep 0.05
    done
    xdotool mouseup 1
    pointer 1000 740
    sleep 0.5
}

pointer 1000 740 # out of the way, over no body
find_and_fly phobos
closer
closer
shot phobos.png
images centred-body phobos.png >/dev/null || fail "Phobos is not drawn whole after G"
for _ in 1 2 3 4 5; do
    xdotool click 4
    sleep 0.1
done
sleep 1
shot phobos_wheeled.png
images centred-body phobos_wheeled.png >/dev/null || fail "Phobos is not drawn whole after the wheel"

find_and_fly jupiter
closer
shot jupiter.png
height=$(images centred-body jupiter.png) || fail "Jupiter is not centred and whole after G"
echo "Jupiter is $height pixels tall at the closest"
[ "$height" -lt 740 ] || fail "Jupiter fills the window: closer than its map allows"

xdotool key h
sleep 5
shot home.png
images centred-spot home.png || fail "the home view is not centred on the Sun"
drag
shot home_dragged.png
images changed home.png home_dragged.png || fail "the drag did not turn the home view"
images centred-spot home_dragged.png || fail "the drag in the home view did not turn round the Sun"

# Labels on, the pointer on the Sun: its tag beside the pointer is its only label, and the
# neighbours' labels make room for it (looked at in labels_hover.png).
xdotool mousemove --window "$window" 213 13 click 1
pointer 512 384
sleep 1
shot labels_hover.png
# Jupiter, still selected, turned to the left panel: its brackets stop at the panel's edge (looked
# at in brackets.png).
pointer 600 600
sleep 0.3
xdotool mousedown 1
for step in 1 2 3 4 5 6; do
    pointer $((600 + 5 * step)) 600
    sleep 0.05
done
xdotool mouseup 1
pointer 1000 740
sleep 0.5
shot brackets.png

xdotool key Escape
expect_exit_zero
echo "PASS"
