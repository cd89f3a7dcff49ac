#!/usr/bin/env bash
# The program opens a window on OpenGL, falls back from a renderer this platform lacks, and
# exits with 0 when its window is closed. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_shell_startup"
rm -rf "$work" && mkdir -p "$work"
# A fresh home: the settings file of the folder applies, not a user's own.
private_home
# No media: the folder holds nothing but the settings.
program_away_from_its_data
start_viewer --in "$work" --settings 'drivertype direct3d9\r\nwidth 640\r\nheight 480\r\n'
geometry=$(xdotool getwindowgeometry "$window")
"$root/scripts/close-window.py" "$window"

status=0
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after its window was closed"
    kill "$pid"
    exit 1
fi
wait "$pid" || status=$?
pid=""
cat run.log
echo "$geometry"
grep -q "ERROR: The direct3d9 renderer could not be started." run.log || { echo "FAIL: fallback not logged"; exit 1; }
grep -q "Using renderer: OpenGL" run.log || { echo "FAIL: not running on OpenGL"; exit 1; }
echo "$geometry" | grep -q "640x480" || { echo "FAIL: window size not taken from config.dat"; exit 1; }
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status"; exit 1; }
echo "PASS"
