#!/usr/bin/env bash
# A user's session in a real window (Xvfb, OpenGL): the main panel buttons, both dialogs, the
# help box, the speed keys and mouse look, a screenshot that must show the drawn frame, and
# Escape, after which the program must end with 0. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_viewer_session"
start_viewer

key() {
    xdotool key "$1"
    sleep 0.5
}
shot() { import -window "$window" "$1"; }
# Clicks a button that opens a message box, then the box's "Close".
through_box() {
    local name="$1" x="$2" y="$3" close
    shot before.png
    click "$x" "$y"
    shot box.png
    close=$(images box-button before.png box.png) || fail "$name: no message box"
    click $close
    shot after.png
    images same-region before.png after.png || fail "$name: the box did not close"
}
# Clicks a button that opens a dialog, then the dialog's button at (bx, by).
through_dialog() {
    local name="$1" x="$2" y="$3" bx="$4" by="$5"
    shot before.png
    click "$x" "$y"
    shot dialog.png
    images opened before.png dialog.png || fail "$name: the dialog did not open"
    click "$bx" "$by"
    shot after.png
    images same-region before.png after.png || fail "$name: the dialog did not close"
}

click 214 13                                   # Labels
through_box Help 46 35                         # Help, then Close
click 130 35                                   # SysInfo
click 298 35                                   # Galaxy
click 298 35                                   # and back
through_dialog Options 130 13 578 442          # Options, then Cancel (400,300,480,325 in the window)
through_dialog Camera 214 35 490 467           # Camera, then OK (300,355,380,380 in the window)
key 3
key x
key space                                      # mouse look on
key space                                      # and off, so that the cursor can click again
through_box Screenshot 298 13

shots=("$HOME"/Pictures/Orbivane/orbivane-*.jpg)
[ ${#shots[@]} -eq 1 ] && [ -f "${shots[0]}" ] || fail "expected one screenshot, found: ${shots[*]}"
images screenshot "${shots[0]}" 800 600 || fail "the screenshot does not show the window"

key Escape # closes System Information, still open from its button
key Escape
expect_exit_zero
# The labels switched on and the speed of key 3 are kept for the next run.
settings="$HOME/.config/orbivane/config.dat"
grep -q "^labels 1" "$settings" && grep -q "^timespeed 86400" "$settings" ||
    fail "the labels and the time speed were not remembered: $(cat "$settings" 2>&1)"
echo "PASS"
