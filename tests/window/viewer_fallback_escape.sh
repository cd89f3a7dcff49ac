#!/usr/bin/env bash
# With a renderer this platform lacks in config.dat, the program logs the fallback, runs the
# viewer on OpenGL, and ends with 0 about a second after Escape. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_viewer_fallback_escape"
start_viewer --settings 'drivertype direct3d9\r\nwidth 800\r\nheight 600\r\n'
xdotool key Escape
expect_exit_zero
grep -q "ERROR: The direct3d9 renderer could not be started." run.log || fail "fallback not logged"
grep -q "Using renderer: OpenGL" run.log || fail "not running on OpenGL"
grep -q "Map description loaded." run.log || fail "the viewer was not built"
echo "PASS"
