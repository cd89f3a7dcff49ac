#!/usr/bin/env bash
# Window sizes beyond the display: --size is refused with exit code 2 and a message naming the
# display's size; a size in config.dat is brought down to the display and logged. Either used to
# crash the renderer. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_sizes"
rm -rf "$work" && mkdir -p "$work"
private_home

start_test_display # 1024x768
for size in 32767x32767 65536x100 2000x700; do
    status=0
    "$program" --size "$size" >"$work/refused.log" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "--size $size: exit code $status, not 2"
    grep -q "orbivane: --size $size: larger than the display, which takes windows up to 1024x768" \
        "$work/refused.log" || fail "--size $size: no message naming the display: $(cat "$work/refused.log")"
done
stop_xvfb

# No media: the folder holds nothing but the settings.
program_away_from_its_data
start_viewer --in "$work" --settings 'width 99999\r\nheight 500\r\n'
xdotool key Escape # the box that names the missing data folder
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry" | grep -q "1024x500" || fail "the window is not brought down to the display: $geometry"
grep -q "ERROR: The window size 99999x500 of the settings is larger than the display (1024x768); 1024x500 is used." \
    "$work/run.log" || fail "the smaller size is not logged"
"$root/scripts/close-window.py" "$window"
expect_exit_zero
grep -q "width 99999" config.dat || fail "the settings file was changed"
echo "PASS"
