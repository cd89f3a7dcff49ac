#!/usr/bin/env bash
# Runs the viewer on a private Xvfb display for a few seconds and saves a picture of its window:
# headless-picture.sh PROGRAM WORKDIR PICTURE.png
set -euo pipefail
program="$1"
workdir="$2"
picture="$3"
source "$(dirname "$0")/xvfb-lib.sh"
start_xvfb 1024x768x24
trap stop_xvfb EXIT

cd "$workdir"
"$program" >"$workdir/orbivane.log" 2>&1 &
pid=$!
window=$(wait_for_window "$pid")
xdotool windowfocus "$window" 2>/dev/null || true
sleep "${ORBIVANE_PICTURE_DELAY:-4}"
import -window "$window" "$picture"
xdotool key --window "$window" Escape 2>/dev/null || true
sleep 2
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
