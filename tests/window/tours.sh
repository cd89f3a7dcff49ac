#!/usr/bin/env bash
# Tours in a real window (Xvfb, OpenGL): each shipped tour, recorded at 2 frames a second for a
# second more than it lasts (--duration), plays to its end without an error line; a tour with
# wrong lines names each by line and column and plays the rest. The frames are kept in the scratch
# folder for a look.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_tours"
prepare_work_folder "$root" "$build"
printf '%b' "$LARGE_WINDOW_SETTINGS" >"$work/config.dat"
start_test_display

# play LOG TOUR OUT [ARGUMENT...]: the tour recorded as PNG frames into OUT; a run whose renderer
# the busy display refused is taken again.
play() {
    local log="$work/$1" tour="$2" out="$3" try status
    shift 3
    for try in 1 2 3; do
        status=0
        (cd "$work" && TZ=UTC "$program" --size 320x180 --fps 2 --tour "$tour" --record "$out" "$@" \
            >"$log" 2>&1) || status=$?
        grep -q "renderer could not be started" "$log" || return $status
    done
    fail "the renderer could not be started three times"
}

for name in solar-system galilean-moons halley-1986; do
    seconds=$(awk '$1 == "wait" || $1 == "orbit" { s += $2 } END { print s + 1 }' "$work/tours/$name.tour")
    play "$name.log" "tours/$name.tour" "$name" --duration "$seconds" ||
        fail "$name failed: $(tail -3 "$work/$name.log")"
    ! grep -q "ERROR" "$work/$name.log" || fail "$name: $(grep ERROR "$work/$name.log")"
    grep -q "played to its end" "$work/$name.log" || fail "$name did not play to its end"
    frames=$(ls "$work/$name" | wc -l)
    expected=$(awk -v s="$seconds" 'BEGIN { print int(s * 2 + 0.5) }')
    [ "$frames" = "$expected" ] || fail "$name: $frames frames for $seconds seconds"
done

cat >"$work/broken.tour" <<'TOUR'
date 2026-12-17T00:00Z
fly Jupiter
goto Vulcan
command no.such.command
wait soon
caption 1 Still playing
wait 1
TOUR
play broken.log broken.tour broken --duration 2 || fail "a tour with wrong lines failed: $(tail -3 "$work/broken.log")"
for told in 'line 2, column 1: unknown step "fly"' 'line 3, column 6: "Vulcan" names no body' \
    'line 4, column 9: "no.such.command" is no command' 'line 5, column 6: "soon" is not a number'; do
    grep -qF "$told" "$work/broken.log" || fail "not told: $told; $(grep ERROR "$work/broken.log")"
done
grep -q "played to its end" "$work/broken.log" || fail "the rest of the broken tour did not play"

echo "PASS"
