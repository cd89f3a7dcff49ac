#!/usr/bin/env bash
# A window that never gets the keyboard focus (a window manager may not give it to a new window)
# is drawn all the same, with the default settings (background rendering off): never left black.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_unfocused"
prepare_work_folder "$root" "$build"
cd "$work"
start_test_display
"$program" >"$work/run.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid") || fail "no window appeared"
sleep 4 # start-up and its fade-in, without a key or a click
import -window "$window" "$work/unfocused.png"
colours=$(convert "$work/unfocused.png" -format %k info:)
[ "$colours" -gt 50 ] || fail "the unfocused window shows nothing ($colours colours)"
images screenshot "$work/unfocused.png" 800 600 >/dev/null || fail "the unfocused window shows no scene"
"$root/scripts/close-window.py" "$window"
expect_exit_zero
echo "PASS"
