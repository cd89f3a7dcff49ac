#!/usr/bin/env bash
# Frames a recording writes a second at 640x360 (OpenGL on Mesa's llvmpipe under Xvfb):
#   bench/record_bench.sh RUNS BUILD_DIR [FRAMES]
# Each run records FRAMES frames (250 by default: ten seconds at 25 a second, a day of simulated
# time a second, from the start-up view) into a folder of PNG files, and prints the rate the
# program reports (drawing, reading back and writing, start-up left out); then one run makes an
# MP4 of as many frames and the whole run's wall-clock time is told, ffmpeg's encoding within.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:?usage: record_bench.sh RUNS BUILD_DIR [FRAMES]}"
build="$(cd "${2:?usage: record_bench.sh RUNS BUILD_DIR [FRAMES]}" && pwd)"
frames="${3:-250}"
[ -d "$build/runtime/maps" ] || { echo "no run-time folder in $build/runtime" >&2; exit 1; }
source "$root/scripts/xvfb-lib.sh"
trap stop_xvfb EXIT
median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

work="$build/record-bench"
rm -rf "$work" && mkdir -p "$work/home" && cp -a "$build/runtime/." "$work/"
printf 'drivertype opengl\r\nwidth 1024\r\nheight 768\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 0\r\nbackgroundrendering 1\r\n' \
    >"$work/config.dat"
seconds=$(awk -v f="$frames" 'BEGIN {print f / 25}')
record() {
    (cd "$work" && env -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$work/home" "$build/orbivane" \
        --date 2026-12-17T00:00Z --time-speed 86400 --size 640x360 --fps 25 --duration "$seconds" \
        --record "$@" 2>&1)
}
start_xvfb 1280x1024x24
for _ in $(seq 1 "$runs"); do
    rm -rf "$work/frames"
    record frames | grep -Eo '[0-9.]+ frames a second' | cut -d' ' -f1 >>"$work/rates"
done
echo "frames written a second at 640x360: median $(median <"$work/rates") of $(wc -l <"$work/rates") runs ($(tr '\n' ' ' <"$work/rates"))"
start=$(date +%s%N)
record film.mp4 >/dev/null
echo "MP4 of $frames frames, the whole run (start-up and ffmpeg within): $(( ($(date +%s%N) - start) / 1000000 )) ms"
