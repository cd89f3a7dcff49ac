#!/usr/bin/env bash
# With a renderer this platform lacks in config.dat, the program logs the fallback, runs the
# viewer on OpenGL, and ends with 0 about a second after Escape. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"

work="$build/scratch/window_viewer_fallback_escape"
rm -rf "$work" && mkdir -p "$work"
[ -d "$build/runtime" ] || cp -r "$root/tests/data/viewer/." "$work/"
"$root/scripts/prepare-runtime.sh" "$build" "$work"
cd "$work"
printf 'drivertype direct3d9\r\nwidth 800\r\nheight 600\r\n' >config.dat

pid=""
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_xvfb
}
fail() {
    echo "FAIL: $*"
    tail -n 30 run.log || true
    exit 1
}
start_xvfb 1024x768x24
trap finish EXIT

"$program" >run.log 2>&1 &
pid=$!
window=$(wait_for_window "$pid") || fail "no window appeared"
xdotool windowfocus "$window"
sleep 2
xdotool key Escape
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs 5 seconds after Escape"
status=0
wait "$pid" || status=$?
pid=""
grep -q "ERROR: The direct3d9 renderer could not be started." run.log || fail "fallback not logged"
grep -q "Using renderer: OpenGL" run.log || fail "not running on OpenGL"
grep -q "Map description loaded." run.log || fail "the viewer was not built"
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS"
