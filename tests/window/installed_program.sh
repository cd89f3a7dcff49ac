#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix, the desktop entry, AppStream
# data, manual page and icons checked with their own validators, then the installed program
# started from an empty folder with a fresh home: it finds its data (no missing-file line), saves
# the settings into $XDG_CONFIG_HOME, writes screenshots into the pictures folder, writes nothing
# into its data folder or the working folder, and --screenshot writes a picture of the scene.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_installed_program"
rm -rf "$work" && mkdir -p "$work/home" "$work/empty"
[ -d "$build/runtime/maps" ] || { echo "SKIP: the build made no run-time folder"; exit 0; }
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
program="$prefix/bin/orbivane"
id=org.orbivane.Orbivane
data="$prefix/share/orbivane"

# The desktop files pass their validators; the manual page renders without a warning.
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" ||
    fail "AppStream data: $(cat "$work/appstream.log")"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/orbivane.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page warnings: $warnings"
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "icon $icon"
done
/usr/bin/python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon does not parse"
for item in data.dat maps/sun.xml maps/_descriptions.xml media_fonts media_gui CREDITS.txt; do
    [ -e "$data/$item" ] || fail "not installed: $item"
done
fingerprint() { (cd "$data" && find . -printf '%p %s %T@\n' | sort); }
fingerprint >"$work/data.before"

private_home
start_viewer --in "$work/empty"
grep -qF "Data folder: $(cd "$data" && pwd -P)" "$work/run.log" || fail "the data folder was not found"
! grep -E 'could not be opened|not found|ERROR: No data folder' "$work/run.log" ||
    fail "files are missing"

shot() { import -window "$window" "$work/$1"; }
close_box() {
    local close
    shot box.png
    close=$(images box-button "$work/main.png" "$work/box.png") || fail "$1: no message box"
    click $close
}
shot main.png
click 298 13 # Screenshot
close_box Screenshot
click 130 13  # Options
click 478 442 # SAVE
xdotool key Escape
expect_exit_zero

shots=("$HOME"/Pictures/Orbivane/orbivane-*.jpg)
[ ${#shots[@]} -eq 1 ] && [ -f "${shots[0]}" ] || fail "expected one screenshot, found: ${shots[*]}"
images screenshot "${shots[0]}" 800 600 >/dev/null || fail "the screenshot does not show the window"
grep -q '^screenshotquality 100' "$HOME/.config/orbivane/config.dat" || fail "no saved settings"
[ -z "$(ls -A "$work/empty")" ] || fail "files in the working folder: $(ls -A "$work/empty")"
fingerprint | cmp -s - "$work/data.before" || fail "the data folder changed"

# A picture of the start-up view from the command line, and of a chosen camera; bad values
# are refused with 2 and write nothing.
"$program" --screenshot "$work/start.png" --size 1024x768 >"$work/shot.log" 2>&1 ||
    fail "--screenshot failed: $(tail -5 "$work/shot.log")"
images screenshot "$work/start.png" 1024 768 >/dev/null || fail "--screenshot shows no scene"
# The clock waits for the picture: it shows the moment asked for to the second.
TZ=UTC "$program" --date 2026-12-24T01:28Z --screenshot "$work/moment.png" >"$work/moment.log" 2>&1 ||
    fail "--date --screenshot failed: $(tail -5 "$work/moment.log")"
grep -q "Picture \"$work/moment.png\" written, showing 2026-Dec-24 01:28:00." "$work/moment.log" ||
    fail "the picture does not show the moment asked for: $(grep Picture "$work/moment.log")"
# Without --verbose the terminal does not list what was loaded, nor the X server's refusals as
# errors; the log file of the run has it all.
! grep -E 'loaded\.$|Loaded |ERROR: X request' "$work/moment.log" || fail "a noisy terminal"
grep -q "Map description loaded." "$HOME/.local/state/orbivane/orbivane.log" ||
    fail "no log file with what was loaded"
"$program" --look-from Earth --look-at moon --screenshot "$work/moon.jpg" >>"$work/shot.log" 2>&1 ||
    fail "--look-from Earth --look-at moon failed"
images screenshot "$work/moon.jpg" 800 600 >/dev/null || fail "the camera picture shows no scene"
for bad in "--look-at Vulcan" "--size 0x600" "--screenshot $work/no/folder.png" "--data $work/empty"; do
    status=0
    # shellcheck disable=SC2086
    "$program" --screenshot "$work/bad.png" $bad >"$work/bad.log" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "$bad: exit code $status"
    grep -q "orbivane: ${bad%% *} " "$work/bad.log" || fail "$bad: not named: $(cat "$work/bad.log")"
    [ ! -e "$work/bad.png" ] || fail "$bad: a picture was written"
done
echo "PASS"
