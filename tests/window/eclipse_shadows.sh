#!/usr/bin/env bash
# Eclipse shadows in real windows (Xvfb, OpenGL on llvmpipe, 800x600): each view is pictured with
# shadows on and with a settings file that turns them off, and the two are compared on the body
# (shadow_images.py): the Moon's shadow on the Earth seen from the Moon on 2024-04-08 18:17 UTC
# (and none three hours later), the Earth's red umbra on the Moon on 2025-03-14 06:59 UTC (and
# none a week later), the umbra's red part in two partial lunar eclipses, Io's shadow on Jupiter
# during a shadow transit the program's own theory
# gives (and none three hours later), Io in Jupiter's shadow and Charon in Pluto's, and the rings'
# shadow on Saturn's globe. Then the software renderer: the fallback is taken, said once in the
# log, and nothing crashes.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_eclipse_shadows"
[ -d "$build/runtime/maps" ] || { echo "SKIP: the build made no run-time folder"; exit 0; }
prepare_work_folder "$root" "$build"
start_test_display
write_on_off_settings

check() { compare_on_off shadow_images.py "$@"; }

picture solar 2024-04-08T18:17Z Moon Earth
check solar solar
picture solar-later 2024-04-08T21:17Z Moon Earth
check none solar-later
picture lunar 2025-03-14T06:59Z Earth Moon
check lunar lunar
picture lunar-week 2025-03-21T06:59Z Earth Moon
check none lunar-week
# Partial lunar eclipses at greatest by the program's own --events: the red umbra reaches across
# the umbral magnitude of the Moon's diameter (0.2465 on 2017-08-07 18:20:30 UTC, 0.6530 on
# 2019-07-16 21:30:41 UTC), the rest nearly as bright as without shadows.
picture partial-2017 2017-08-07T18:20Z Earth Moon
check partial-0.2465 partial-2017
picture partial-2019 2019-07-16T21:31Z Earth Moon
check partial-0.6530 partial-2019
# 2026-12-18 23:45 UTC: Io between the Sun and Jupiter within 0.25 degrees by the program's
# own theory (PyEphem puts Io 1.45 Jupiter radii from the disc's centre as seen from the Earth,
# ahead of its shadow as before an opposition).
picture io-shadow 2026-12-18T23:45Z Io Jupiter
check dot io-shadow
picture io-later 2026-12-19T02:45Z Io Jupiter
check none io-later
# Io in Jupiter's umbra 15 minutes after the eclipse begins by the program's own --events
# (2026-12-19 20:30 UTC), seen from Europa: dark, not red (Jupiter has no air to bend light in).
picture io-eclipse 2026-12-19T20:45Z Europa Io
check eclipsed io-eclipse
# Charon in Pluto's umbra during the mutual events of the late 1980s: the scene's own positions
# (--print-positions) put Charon within half a degree of Pluto's sunward side on 1988-03-04
# 13:00 UTC, and half its 6.39-day orbit later behind Pluto.
picture charon-eclipse 1988-03-07T17:40Z Pluto Charon
check eclipsed charon-eclipse
# The rings' shadow on Saturn's globe, seen from Iapetus, north of the ring plane while the Sun
# lights the rings from the south (2032), and a year after the Sun crossed the ring plane (2026).
picture saturn-2032 2032-06-01T00:00Z Iapetus Saturn
check band saturn-2032
picture saturn-2026 2026-12-17T00:00Z Iapetus Saturn
check band saturn-2026

# The software renderer has no shaders: the plain lighting, said once, and a picture all the same.
printf '%b' "${PICTURE_SETTINGS/opengl/burningsvideo}" >"$work/soft.dat"
picture_one "$work/soft.dat" "$work/soft.png" 2024-04-08T18:17Z Moon Earth
[ "$(grep -c "Shadows are off: this renderer has no GLSL shaders" "$work/run.log")" = 1 ] ||
    fail "the software renderer's fallback is not said once in the log"
echo "PASS"
