#!/usr/bin/env bash
# The time controls in a real window (Xvfb, OpenGL): keys 3, R and P light their buttons; T opens
# the date dialog, which keeps a bad date with its message and closes on a good one; Escape ends
# the program with 0. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_time_controls"
TZ=UTC start_viewer

key() {
    xdotool key "$1"
    sleep 0.5
}
shot() { import -window "$window" "$1"; }
# True when the pixel at (x, y) of the picture is amber (the wash of an active time button)
# rather than the blue of a raised one.
amber() {
    local rgb
    rgb=$(convert "$1" -format "%[pixel:p{$2,$3}]" info: | tr -dc '0-9,')
    IFS=, read -r r g b <<<"$rgb"
    [ "$r" -gt 120 ] && [ "$r" -gt $((b + 60)) ]
}
# Inside the buttons of the 800 x 600 window, clear of their letters: 1, 3, P and R.
expect_lit() {
    local picture="$1" one="$2" three="$3" pause="$4" reverse="$5" name y want
    for name in one three pause reverse; do
        case $name in one) y=223 ;; three) y=277 ;; pause) y=385 ;; reverse) y=409 ;; esac
        want=${!name}
        if amber "$picture" 774 "$y"; then
            [ "$want" = 1 ] || fail "$picture: button $name is lit"
        else
            [ "$want" = 0 ] || fail "$picture: button $name is not lit"
        fi
    done
}

shot start.png
expect_lit start.png 1 0 0 0
key 3
shot day.png
expect_lit day.png 0 1 0 0
key r
key p
shot paused.png
expect_lit paused.png 0 1 1 1

key t
shot dialog.png
images opened start.png dialog.png || fail "the date dialog did not open"
xdotool key ctrl+a
xdotool type --delay 20 -- "2023-02-29 12:00"
key Return
shot refused.png
images opened start.png refused.png || fail "the dialog closed on a bad date"
grep -q "ERROR: Date not set: 2023-02-29 does not exist" run.log || fail "the bad date was not logged"
xdotool key ctrl+a
xdotool type --delay 20 -- "-0500-03-15 12:00"
key Return
shot set.png
images same-region start.png set.png || fail "the dialog did not close on a good date"

key Escape
expect_exit_zero
echo "PASS"
