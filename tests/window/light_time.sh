#!/usr/bin/env bash
# Light as it travels, in real windows (Xvfb, OpenGL on llvmpipe, 1024x768): Jupiter through a
# three-arcminute field from the Earth's centre in the true layout (--fov 0.05), around the start
# of Io's shadow transit of 2027-03-01 that `--events` gives at 12:41:33 UTC. Each view is
# pictured with shadows on and off and compared on the disc (shadow_images.py): five minutes
# before, no shadow on Jupiter yet; five minutes after, its dot. With `lighttime 0` the geometric
# view of five minutes before already shows the dot, half an hour into the transit: what the
# light time corrects. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_light_time"
[ -d "$build/runtime/maps" ] || { echo "SKIP: the build made no run-time folder"; exit 0; }
prepare_work_folder "$root" "$build"
start_test_display
write_on_off_settings

# telescope NAME SETTINGS DATE: Jupiter from the Earth through the narrowest field.
telescope() {
    (cd "$work" && "$program" --config "$2" --date "$3" --time-speed 0 --layout true \
        --look-from Earth --look-at Jupiter --fov 0.05 --size 1024x768 --screenshot "$work/$1.png" \
        >"$work/run.log" 2>&1) || fail "--screenshot $1 failed"
}
check() { compare_on_off shadow_images.py "$@"; }

printf '%blighttime 0\r\n' "$PICTURE_SETTINGS" >"$work/geometric-on.dat"
printf '%bshadows 0\r\nlighttime 0\r\n' "$PICTURE_SETTINGS" >"$work/geometric-off.dat"
for mode in on off; do
    telescope "before-$mode" "$work/$mode.dat" 2027-03-01T12:36:33Z
    telescope "after-$mode" "$work/$mode.dat" 2027-03-01T12:46:33Z
    telescope "geometric-$mode" "$work/geometric-$mode.dat" 2027-03-01T12:36:33Z
done
check none before
check dot after
check dot geometric
echo "PASS"
