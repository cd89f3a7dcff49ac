#!/usr/bin/env bash
# Atmospheres, clouds and the Sun's disc in real windows (Xvfb, OpenGL on llvmpipe, 800x600): each
# view is pictured with the shaders and with a settings file that turns shadows off, and the two
# are compared on the body (atmosphere_images.py): the Earth seen full from the Moon (its blue limb
# and its cloud layer), Mars from Deimos, Venus from Mercury and Titan from Saturn, all near full
# (their tinted limbs), the full Moon (no air, no glow) and the Sun from the Earth (its darker limb).
# Then the bodies' shader made unbuildable on purpose (ORBIVANE_TEST_BROKEN_SHADER), once failing
# to compile and once to link: the compiler's or linker's message and the fallback are logged, and
# the program goes on to draw the view as with shadows off.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_atmospheres"
[ -d "$build/runtime/maps" ] || { echo "SKIP: the build made no run-time folder"; exit 0; }
prepare_work_folder "$root" "$build"
start_test_display
write_on_off_settings

check() { compare_on_off atmosphere_images.py "$@"; }

# New Moon: the Earth full as seen from the Moon.
picture earth 2025-01-29T12:00Z Moon Earth
check blue-glow earth
check clouds earth
# Deimos over Mars's day side; Mercury between the Sun and Venus (PyEphem: their heliocentric
# longitudes within half a degree); Titan on Saturn's sunward side.
picture mars 2025-01-29T16:00Z Deimos Mars
check glow mars
picture venus 2026-06-02T00:00Z Mercury Venus
check glow venus
picture titan 2025-02-02T00:00Z Saturn Titan
check glow titan
picture moon 2025-04-12T12:00Z Earth Moon
check no-glow moon
picture sun 2025-02-12T12:00Z Earth Sun
check limb sun

# A shader that fails: its message above the program's error line, the plain lighting, no crash.
for kind in compile link; do
    ORBIVANE_TEST_BROKEN_SHADER=$kind picture_one "$work/on.dat" "$work/broken-$kind-on.png" \
        2025-01-29T12:00Z Moon Earth
    grep -q "GLSL shader.*failed to $kind" "$work/run.log" || fail "no $kind failure in the log"
    grep -q "error: " "$work/run.log" || fail "the $kind failure's message is not in the log"
    grep -q "ERROR: The bodies' light-and-shadow shader could not be made" "$work/run.log" ||
        fail "the fallback after the $kind failure is not logged"
    cp "$work/earth-off.png" "$work/broken-$kind-off.png"
    check same "broken-$kind"
done
echo "PASS"
