#!/usr/bin/env bash
# Views passed on (Xvfb, OpenGL, 800x600): five views are pictured with --screenshot, each picture
# carries its view text, and a new process started with --view PICTURE.png draws the same picture
# (under 1 % of the pixels differ): the Sun's view paused at a BC date, riding with the Moon
# looking at the Earth, following Jupiter, free flight near Saturn and the galaxy view; a JPEG
# picture carries its view too. A view text
# with a wrong part and an unknown body is told by its column and the rest is used. The pictures
# are kept in the scratch folder for a look. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_views"
prepare_work_folder "$root" "$build"
write_on_off_settings
start_test_display

# shoot NAME ARGUMENT...: a --screenshot NAME.png (NAME.$ext when set) of the view the ARGUMENTs ask for, its output in
# NAME.log; a run whose renderer the busy display refused is taken again.
shoot() {
    local name="$1" try
    shift
    for try in 1 2 3; do
        (cd "$work" && TZ=UTC "$program" --config "$work/on.dat" --time-speed 0 "$@" \
            --screenshot "$work/$name.${ext:-png}" >"$work/$name.log" 2>&1) ||
            fail "$name: $(tail -3 "$work/$name.log")"
        grep -q "renderer could not be started" "$work/$name.log" || return 0
    done
    fail "the renderer could not be started three times"
}
view_of() { /usr/bin/python3 -c 'import sys; from PIL import Image; print(Image.open(sys.argv[1]).text["orbivane-view"])' "$1"; }

jupiter="orbivane-view 1 date=2026-12-17T00:00:00.000Z rate=0 layout=overview camera=follow target=Jupiter pos=40,20,-120 look=0,0,1 up=0,1,0 fov=30 show=labels"
saturn="orbivane-view 1 date=2026-12-17T00:00:00.000Z rate=0 layout=overview camera=free target=Saturn pos=-160,40,-80 look=0.9,-0.25,0.4 up=0,1,0 fov=45 show=orbits"
galaxy="orbivane-view 1 date=2026-12-17T00:00:00.000Z rate=0 layout=overview camera=galaxy fov=45 show=none"
shoot bc --date -0500-03-15T12:00Z
shoot moon --date 2026-12-17T00:00Z --look-from Moon --look-at Earth
shoot jupiter --view "$jupiter"
shoot saturn --view "$saturn"
shoot galaxy --view "$galaxy"
for name in bc moon jupiter saturn galaxy; do
    text=$(view_of "$work/$name.png") || fail "$name.png carries no view text"
    echo "$name: $text"
    shoot "$name-again" --view "$work/$name.png"
    images same-picture "$work/$name.png" "$work/$name-again.png" || fail "$name: not the same picture"
done
view_of "$work/bc.png" | grep -q "date=-0500-03-15T12:00:00.000Z rate=0 .*camera=follow target=Sun" ||
    fail "the BC view's text: $(view_of "$work/bc.png")"
view_of "$work/moon.png" | grep -q "camera=ride from=Moon at=Earth" ||
    fail "the ride's text: $(view_of "$work/moon.png")"

# The Screenshot button's kind of picture: a JPEG carries its view in a comment segment.
ext=jpg shoot moon-jpeg --date 2026-12-17T00:00Z --look-from Moon --look-at Earth
ext=jpg shoot moon-jpeg-again --view "$work/moon-jpeg.jpg"
images same-picture "$work/moon-jpeg.jpg" "$work/moon-jpeg-again.jpg" ||
    fail "moon-jpeg: not the same picture"

shoot wrong --view "orbivane-view 1 fov=20 zoom=3 camera=follow target=Vulcan"
grep -q 'ERROR: View text, column 24: unknown part "zoom"' "$work/wrong.log" ||
    fail "the unknown part is not told: $(cat "$work/wrong.log")"
grep -q 'ERROR: View text, column 45: target "Vulcan" names no body' "$work/wrong.log" ||
    fail "the unknown body is not told: $(cat "$work/wrong.log")"
view_of "$work/wrong.png" | grep -Eq "fov=(20|19\.9999[0-9]*) " || fail "the right part was not used"
echo "PASS"
