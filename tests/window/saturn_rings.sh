#!/usr/bin/env bash
# Saturn's rings in front of the globe where they are in front and behind it where behind, seen
# from Iapetus (15 degrees out of the ring plane) on 2017-10-16 and 2017-11-25, once from each side
# of the ring plane, in real windows (Xvfb, OpenGL, 1024x768). Each view is pictured four times,
# from maps/saturn.xml edited in the working folder: as it is, without the rings, without the rings
# and the globe, and with the rings but without the globe. Their differences give where the globe,
# where the rings would be, and where the rings are drawn; over the globe a good share of the ring
# pixels must be drawn (the near arc) and a good share not (the far arc): rings drawn over the
# whole globe, under it, or from one side only fail. The globe is drawn unlit in all four, so that
# its night side still stands out from the sky. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_saturn_rings"
[ -d "$build/runtime/maps" ] || { echo "SKIP: the build made no run-time folder"; exit 0; }
prepare_work_folder "$root" "$build"
cp "$work/maps/saturn.xml" "$work/saturn.xml.orig"
start_test_display

# saturn_map VARIANT: writes maps/saturn.xml with Saturn unlit and, by VARIANT, without the rings
# ("norings"), without the globe shown ("noglobe": a speck of a globe) or without both ("empty").
saturn_map() {
    /usr/bin/python3 - "$work/saturn.xml.orig" "$work/maps/saturn.xml" "$1" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
variant = sys.argv[3]
globe = re.search(r'<animatedmesh file="meshes/sphere_hi.obj">\s*<object>\s*<name value="Saturn"/>'
                  r'.*?</animatedmesh>\n', text, re.S)
rings = re.search(r'<animatedmesh file="meshes/saturn_rings.obj">.*?</animatedmesh>\n', text, re.S)
assert globe and rings, "saturn.xml has no globe or no rings"
block = globe.group(0).replace('name="EMF_LIGHTING" value="ON"', 'name="EMF_LIGHTING" value="OFF"')
if variant in ("noglobe", "empty"):
    block = re.sub(r'<scale [^>]*/>', '<scale x="0.001" y="0.001" z="0.001"/>', block)
ring_block = "" if variant in ("norings", "empty") else rings.group(0)
text = text.replace(rings.group(0), ring_block).replace(globe.group(0), block)
open(sys.argv[2], "w").write(text)
PY
}

for date in 2017-10-16 2017-11-25; do
    for variant in full norings empty noglobe; do
        saturn_map "$variant"
        (cd "$work" && "$program" --date "$date" --time-speed 0 --look-from Iapetus --look-at Saturn \
            --size 1024x768 --screenshot "$work/$date-$variant.png" >"$work/run.log" 2>&1) ||
            fail "--screenshot of $date ($variant) failed"
    done
    counts=$(images rings-in-front "$work/$date-full.png" "$work/$date-norings.png" \
        "$work/$date-empty.png" "$work/$date-noglobe.png") ||
        fail "$date: the rings are not drawn in front of and behind Saturn as they lie: $counts"
    echo "$date: $counts"
done
echo "PASS"
