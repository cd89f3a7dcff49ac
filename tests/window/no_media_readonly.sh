#!/usr/bin/env bash
# A working folder that refuses every write, root included: the program runs without media in a
# read-only mount of its folder, which also holds its home, so that the settings folder is missing
# and cannot be made and the pictures folder cannot be written. Screenshot and Options > SAVE both
# fail, each with a message box and an "ERROR: " line; "config.dat" stays as it was and Escape
# still ends the program with 0.
# The mount lives in a private mount namespace (unshare); where that is not allowed the test
# says so and passes without running. Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_no_media_readonly"
rm -rf "$work" && mkdir -p "$work/folder"
printf 'drivertype opengl\r\nwidth 800\r\nheight 600\r\nscreenshotquality 40\r\n' >"$work/folder/config.dat"
cp "$work/folder/config.dat" "$work/config.dat.before"
mkdir "$work/folder/home"
export HOME="$work/folder/home"
unset XDG_CONFIG_HOME
if ! unshare -m true 2>/dev/null; then
    echo "SKIP: no private mount namespace for a read-only folder here"
    exit 0
fi
program_away_from_its_data
start_viewer --in "$work/folder" --read-only

shot() { import -window "$window" "$work/$1"; }
# Finds the message box that box.png shows over main.png and closes it.
close_box() {
    local close
    shot box.png
    close=$(images box-button "$work/main.png" "$work/box.png") || fail "$1: no message box"
    click $close
}

xdotool key Escape # the box that names the missing data folder
sleep 0.5
shot main.png
click 298 13 # Screenshot
close_box Screenshot
click 130 13 # Options
click 478 442 # the dialog's SAVE (300,300,380,325 in the window at 138,130)
close_box SAVE
xdotool key Escape
expect_exit_zero

grep -q "ERROR: Screenshot folder: cannot create the folder \"$HOME/Pictures\": Read-only file system" \
    "$work/run.log" || fail "the failed screenshot is not logged"
grep -q "ERROR: Cannot save \"$HOME/.config/orbivane/config.dat\": cannot create the folder \"$HOME/.config\": Read-only file system" \
    "$work/run.log" || fail "the failed save is not logged"
cmp -s "$work/config.dat.before" "$work/folder/config.dat" || fail "config.dat changed"
[ "$(ls -A "$work/folder" | tr '\n' ' ')" = "config.dat home " ] && [ -z "$(ls -A "$HOME")" ] ||
    fail "files appeared: $(ls -AR "$work/folder")"
echo "PASS"
