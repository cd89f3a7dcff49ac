#!/usr/bin/env bash
# Fails when a file of src/ includes from a folder that stands above its own in the order below, or
# when a folder of src/ is missing from the order. Dependencies run one way, so that each folder can
# be understood, tested and replaced without the ones that use it.
#
# The order, bottom first; each folder includes only from the folders before it:
#   base     the basics every part uses: application record, log, settings and config files, user
#            and data folders, engine device and adaptation, frame pacing, window sizes, video modes
#   clock    simulated time, calendars, Delta T, ephemerides and the moons' theories
#   events   the event finder (eclipses, transits, phenomena, conjunctions)
#   motion   the animators that move and turn bodies on the clock, and the layout they place into
#   map      the map format: GameObject and its element readers, XML guard and blocks, engine names,
#            map limits, descriptions, object look-up
#   objects  the kinds of map object (skybox, light, billboard, mesh, point cloud, star catalogue)
#   scene    assembling a scene from map files: choosing the kind of each element
#   light    the bodies' lighting, shaders and shadows
#   nav      camera, selection, labels, find and the navigation panel
#   place    where the observer stands: places read from text, the zone database's cities
#   record   recordings and views passed on: the frames' plan and moments, PNG files with texts,
#            ffmpeg, progress, the view text
#   viewer   panels, dialogs, commands, the frame's update
#   app      the program: start-up, the main loop, the command-line reports, the windowless scene
order=(base clock events motion map objects scene light nav place record viewer app)

set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/src"

status=0
declare -A rank
for i in "${!order[@]}"; do
    rank[${order[$i]}]=$i
done

for dir in */; do
    dir="${dir%/}"
    if [ -z "${rank[$dir]+set}" ]; then
        echo "ERROR: src/$dir is not in the order of folders; add it at its place in" \
            "scripts/check-layers.sh and the README's layout section."
        status=1
    fi
done

# Every project include of every file, as "file:line:folder".
while IFS=: read -r file line target; do
    from="${file%%/*}"
    [ -n "${rank[$target]+set}" ] && [ -n "${rank[$from]+set}" ] || continue
    if [ "$target" != "$from" ] && [ "${rank[$target]}" -ge "${rank[$from]}" ]; then
        echo "ERROR: $file:$line includes from src/$target, which stands above src/$from" \
            "in the order (${order[*]})."
        status=1
    fi
done < <(grep -nrE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' . |
    sed -E 's#^\./##; s#^([^:]+):([0-9]+):[^"]*"([a-z]+)/.*#\1:\2:\3#')

[ "$status" -eq 0 ] && echo "Layers: every folder includes only from the folders below it."
exit "$status"
