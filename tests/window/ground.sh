#!/usr/bin/env bash
# The view from the ground in a real window (Xvfb, OpenGL), by --screenshot at set moments: Paris's
# sky at noon in June is bright and blue over the ground, dark at midnight; in Dallas the sky of
# 2024-04-08 is bright an hour before the total eclipse and dark in its totality. Arguments:
# PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_ground"
prepare_work_folder "$root" "$build"
start_test_display

# shot NAME PLACE DATE [LOOK_AT]: a 640x400 picture from the ground; prints the mean colour of
# the sky (a band high in the picture) as "R G B".
shot() {
    local look=()
    [ $# -lt 4 ] || look=(--look-at "$4")
    (cd "$work" && "$program" --config "$work/config.dat" --size 640x400 --place "$2" --ground \
        --date "$3" --time-speed 0 "${look[@]}" --screenshot "$work/$1.png" >"$work/$1.log" 2>&1) ||
        fail "$1: --screenshot failed: $(cat "$work/$1.log")"
    images mean-colour "$work/$1.png" 0 40 640 120
}

read -r r g b < <(shot paris-noon 48.8566,2.3522 2024-06-21T11:50Z)
echo "Paris at noon: sky $r $g $b"
[ "$b" -gt 120 ] && [ "$b" -gt "$r" ] || fail "Paris's noon sky is not bright blue: $r $g $b"
read -r r g b < <(shot paris-midnight 48.8566,2.3522 2024-06-21T23:50Z)
echo "Paris at midnight: sky $r $g $b"
[ "$b" -lt 40 ] || fail "Paris's midnight sky is not dark: $r $g $b"
read -r r g b < <(shot dallas-before 32.78,-96.80 2024-04-08T17:42Z Sun)
echo "Dallas an hour before totality: sky $r $g $b"
[ "$b" -gt 120 ] || fail "Dallas's sky before the eclipse is not bright: $r $g $b"
read -r r g b < <(shot dallas-totality 32.78,-96.80 2024-04-08T18:42Z Sun)
echo "Dallas in totality: sky $r $g $b"
[ "$b" -lt 40 ] || fail "Dallas's sky in totality is not dark: $r $g $b"

# Without a place the ground cannot be stood on: refused with exit code 2.
status=0
(cd "$work" && "$program" --config "$work/none.dat" --ground --screenshot "$work/x.png") \
    >"$work/noplace.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "--ground without a place ended with $status"
grep -q -- "--ground needs a place" "$work/noplace.log" || fail "not named: $(cat "$work/noplace.log")"
echo "PASS"
