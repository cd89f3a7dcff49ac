#!/usr/bin/env bash
# The smallest window (640x400, Xvfb, OpenGL): the banner, which would lie over the last buttons,
# is not drawn, and the date panel, moved left of the time column, shows the date. Arguments:
# PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_small"
small='drivertype opengl\r\nwidth 640\r\nheight 400\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 1\r\nbackgroundrendering 0\r\n'
TZ=UTC start_viewer --settings "$small" --date 2024-04-01T00:00Z --time-speed 0
xdotool mousemove --window "$window" 320 200
sleep 0.5
import -window "$window" small.png
# Right of the Events button, where the banner's white lettering stood over the buttons at 640.
banner=$(images bright-pixels small.png 534 8 640 48)
[ "$banner" -lt 40 ] || fail "the banner is drawn over the buttons ($banner bright pixels)"
# The date's digits in the panel's new place, left of the time column.
date=$(images bright-pixels small.png 386 362 598 390)
[ "$date" -gt 150 ] || fail "no date in the moved panel ($date bright pixels)"
xdotool key Escape
expect_exit_zero
echo "PASS"
