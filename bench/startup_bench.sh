#!/usr/bin/env bash
# The way to the first frame, phase by phase, for one build or several taking turns:
#   bench/startup_bench.sh RUNS BUILD_DIR [BUILD_DIR...]
# Each run starts the frame benchmark program in the start-up view at 1024x768 on a fresh Xvfb
# (Mesa's llvmpipe) and stops it half a second after its first frame. Per build it prints the
# medians of: process start to the end of the first frame and its processor time, peak resident
# memory at the first frame (builds without the profile: over the whole half second), and each
# phase and kind of work of the start-up profile (what a build before the profile lacks is left
# out). The builds take turns run by run, so that a busy machine weighs on all alike.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:?usage: startup_bench.sh RUNS BUILD_DIR [BUILD_DIR...]}"
shift
[ $# -ge 1 ] || { echo "usage: startup_bench.sh RUNS BUILD_DIR [BUILD_DIR...]" >&2; exit 2; }
builds=()
for dir in "$@"; do
    build="$(cd "$dir" && pwd)"
    [ -x "$build/bench/frame/orbivane_frame_bench" ] || { echo "no frame benchmark in $build" >&2; exit 1; }
    [ -d "$build/runtime/maps" ] || { echo "no run-time folder in $build/runtime" >&2; exit 1; }
    builds+=("$build")
done
source "$root/scripts/xvfb-lib.sh"
trap stop_xvfb EXIT
median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
field() { { grep -Eo "(^| )$1=[0-9.]+" || true; } | cut -d= -f2; }

# A work folder and a home of each build's own: a user's saved settings must not count.
prepare() {
    local build="$1" work="$1/startup-work"
    rm -rf "$work" "$build/startup-home" && mkdir -p "$work" "$build/startup-home"
    cp -a "$build/runtime/." "$work/"
    printf 'drivertype opengl\r\nwidth 1024\r\nheight 768\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 0\r\nbackgroundrendering 1\r\n' \
        >"$work/config.dat"
    : >"$work/results"
}

for build in "${builds[@]}"; do prepare "$build"; done
for _ in $(seq 1 "$runs"); do
    for build in "${builds[@]}"; do
        start_xvfb 1280x1024x24
        (cd "$build/startup-work" && env -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$build/startup-home" \
            "$build/bench/frame/orbivane_frame_bench" startup 0.5 "$(date +%s%N)" 2>/dev/null |
            grep RESULT) >>"$build/startup-work/results" || true
        stop_xvfb
    done
done

for build in "${builds[@]}"; do
    results="$build/startup-work/results"
    rss=$(field first_frame_rss_mb <"$results" | median)
    [ -n "$rss" ] || rss="$(field peak_rss_mb <"$results" | median) (whole run)"
    printf '%s: first frame %s ms (%s ms of processor time), peak memory %s MiB; medians of %s runs\n' \
        "$build" "$(field first_frame_ms <"$results" | median)" \
        "$(field first_frame_cpu_ms <"$results" | median)" "$rss" "$(wc -l <"$results")"
    line=""
    for name in $(grep -Eo '(phase|work)_[a-z]+_ms' "$results" | awk '!seen[$0]++'); do
        line="$line ${name%_ms} $(field "$name" <"$results" | median)"
    done
    [ -z "$line" ] || echo "  ms:$line"
done
