#!/usr/bin/env bash
# Whole-program benchmark under Xvfb with Mesa's software OpenGL, on the real run-time folder:
#   bench/frame_bench.sh [BUILD_DIR] [RUNS]
# For 800x600 and 1280x720 it prints the medians over RUNS runs of: process start to the end of
# the first drawn frame, frames per second over 10 s in the start-up view, in a view of the
# inner planets with labels, during go-to flights, while dragging round Saturn and in the galaxy
# view, and peak
# resident memory; then the start-up view, Saturn and the view from the Earth in both layouts.
# Then the frame pacing: the real program
# left alone at 1024x768 (processor use of one core, and in how many seconds the date read-out
# changed), the paced loop with time standing still, while flying with mouse look, and at 30 days
# per second. A build from before the frame pacing reports what it can; "-" marks the rest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-3}"
seconds="${ORBIVANE_BENCH_SECONDS:-10}"
program="$build/bench/frame/orbivane_frame_bench"
[ -x "$program" ] || { echo "build $program first (./scripts/test.sh builds it)"; exit 1; }
[ -d "$build/runtime/maps" ] || { echo "no run-time folder in $build/runtime"; exit 1; }

source "$root/scripts/xvfb-lib.sh"
start_xvfb 1920x1080x24
trap stop_xvfb EXIT

work="$build/bench-work"
# A home of the benchmark's own: a user's saved settings must not replace the benchmark's.
export HOME="$build/bench-home"
unset XDG_CONFIG_HOME
rm -rf "$HOME" && mkdir -p "$HOME"
median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
field() { { grep -Eo "$1=[0-9.]+" || true; } | cut -d= -f2; }
or_dash() { read -r value || true; echo "${value:--}"; }

write_config() {
    # Background rendering keeps drawing without window focus; vsync would cap nothing here.
    printf 'drivertype opengl\r\nwidth %s\r\nheight %s\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 0\r\nbackgroundrendering %s\r\nscreenshotquality 100\r\n' \
        "$1" "$2" "$3" >"$work/config.dat"
    # ORBIVANE_BENCH_SHADOWS=0: the same build with the plain lighting, for a before/after.
    [ "${ORBIVANE_BENCH_SHADOWS:-1}" = 0 ] && printf 'shadows 0\r\n' >>"$work/config.dat"
    # ORBIVANE_BENCH_LIGHTTIME=0: the same build drawing every body at the clock's moment.
    [ "${ORBIVANE_BENCH_LIGHTTIME:-1}" = 0 ] && printf 'lighttime 0\r\n' >>"$work/config.dat"
    return 0
}

# The real program left alone with its window focused: processor use (percent of one core) over
# the measuring time, after the fade-in and the quiet time, and the seconds in which the date
# read-out (bottom right) changed, from a picture of it every second.
idle_run() {
    local program="$build/orbivane" pid window ticks_before ticks_after changes=0 last="" now
    (cd "$work" && exec "$program" >/dev/null 2>&1) &
    pid=$!
    window=$(wait_for_window "$pid") || { kill "$pid"; return 1; }
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 6
    ticks_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    for _ in $(seq 1 "$seconds"); do
        sleep 1
        now=$(import -window "$window" -crop 214x28+800+732 +repage ppm:- 2>/dev/null | md5sum)
        [ -n "$last" ] && [ "$now" != "$last" ] && changes=$((changes + 1))
        last="$now"
    done
    ticks_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    # Hidden (unmapped, as a minimised window is): nothing should be drawn.
    xdotool windowunmap "$window" 2>/dev/null || true
    sleep 1
    hidden_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 5
    hidden_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    xdotool windowmap "$window" 2>/dev/null || true
    sleep 1
    xdotool key --window "$window" Escape 2>/dev/null || true
    sleep 2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local tick
    tick=$(getconf CLK_TCK)
    echo "RESULT idle_cpu_percent=$(((ticks_after - ticks_before) * 100 / tick / seconds)) readout_changes=$changes hidden_cpu_percent=$(((hidden_after - hidden_before) * 100 / tick / 5))"
}

for size in 800x600 1280x720; do
    width=${size%x*}
    height=${size#*x}
    rm -rf "$work" && mkdir -p "$work" && cp -a "$build/runtime/." "$work/"
    write_config "$width" "$height" 1
    for view in startup inner flight orbit galaxy; do
        : >"$work/results-$view"
        for _ in $(seq 1 "$runs"); do
            # A build from before the flight and orbit views knows only the first two.
            (cd "$work" && "$program" "$view" "$seconds" "$(date +%s%N)" 2>/dev/null | grep RESULT) \
                >>"$work/results-$view" || true
        done
    done
    first=$(cat "$work/results-startup" "$work/results-inner" | field first_frame_ms | median)
    first_cpu=$(cat "$work/results-startup" "$work/results-inner" | field first_frame_cpu_ms | median)
    fps_start=$(field fps <"$work/results-startup" | median)
    fps_inner=$(field fps <"$work/results-inner" | median)
    # Go-to flights from body to body, and a steady drag round Saturn (older builds: empty).
    fps_flight=$(field fps <"$work/results-flight" | median | or_dash)
    fps_orbit=$(field fps <"$work/results-orbit" | median | or_dash)
    fps_galaxy=$(field fps <"$work/results-galaxy" | median | or_dash)
    # The inner view shows every label and draws more, so its peak is reported on its own.
    rss_start=$(field peak_rss_mb <"$work/results-startup" | median)
    rss_inner=$(field peak_rss_mb <"$work/results-inner" | median)
    printf '%s: first frame %s ms (%s ms of processor time), fps start-up view %s, fps inner planets with labels %s, fps during flights %s, fps while dragging round Saturn %s, fps galaxy view %s, peak memory %s MB / %s MB (start-up / inner; medians of %s runs)\n' \
        "$size" "$first" "$first_cpu" "$fps_start" "$fps_inner" "$fps_flight" "$fps_orbit" "$fps_galaxy" "$rss_start" "$rss_inner" "$runs"
done

# The two layouts side by side: the start-up view, following Saturn round which the view turns,
# and riding with the Earth looking at the Moon, each in the overview and in the true layout,
# alternated run by run so that a busy machine weighs on both alike.
for size in 800x600 1280x720; do
    rm -rf "$work" && mkdir -p "$work" && cp -a "$build/runtime/." "$work/"
    write_config "${size%x*}" "${size#*x}" 1
    line="$size"
    for view in startup orbit earth; do
        : >"$work/results-overview" && : >"$work/results-true"
        for _ in $(seq 1 "$runs"); do
            for layout in overview true; do
                (cd "$work" && ORBIVANE_BENCH_LAYOUT=$layout "$program" "$view" "$seconds" \
                    "$(date +%s%N)" 2>/dev/null | grep RESULT) >>"$work/results-$layout" || true
            done
        done
        line="$line, $view $(field fps <"$work/results-overview" | median | or_dash) / $(field fps <"$work/results-true" | median | or_dash) fps"
    done
    echo "$line (overview / true layout; medians of $runs runs)"
done

# Standing in Paris under the sky against riding with the Earth's centre, both looking at the Moon
# in the true layout, alternated run by run (a build without the ground view: a dash).
for size in 800x600 1280x720; do
    rm -rf "$work" && mkdir -p "$work" && cp -a "$build/runtime/." "$work/"
    write_config "${size%x*}" "${size#*x}" 1
    : >"$work/results-earth" && : >"$work/results-ground"
    for _ in $(seq 1 "$runs"); do
        for view in earth ground; do
            (cd "$work" && ORBIVANE_BENCH_LAYOUT=true "$program" "$view" "$seconds" \
                "$(date +%s%N)" 2>/dev/null | grep RESULT) >>"$work/results-$view" || true
        done
    done
    echo "$size: fps from the Earth's centre $(field fps <"$work/results-earth" | median | or_dash), on the ground $(field fps <"$work/results-ground" | median | or_dash) (medians of $runs runs)"
done

# Frame pacing. The idle run measures the real program; the paced views run in the benchmark
# program through the same main loop.
pace() {
    local view="$1" out="$work/results-$1"
    : >"$out"
    for _ in $(seq 1 "$runs"); do
        (cd "$work" && "$program" "$view" "$seconds" "$(date +%s%N)" 2>/dev/null | grep RESULT) >>"$out" || true
    done
}
rm -rf "$work" && mkdir -p "$work" && cp -a "$build/runtime/." "$work/"
write_config 1024 768 0
: >"$work/results-idle"
for _ in $(seq 1 "$runs"); do
    idle_run >>"$work/results-idle" || true
done
write_config 1024 768 1
pace paused
idle_cpu=$(field idle_cpu_percent <"$work/results-idle" | median | or_dash)
changes=$(field readout_changes <"$work/results-idle" | median | or_dash)
paused_cpu=$(field cpu_percent <"$work/results-paused" | median | or_dash)
hidden_cpu=$(field hidden_cpu_percent <"$work/results-idle" | median | or_dash)
printf '1024x768 left alone: processor %s%% of one core, date read-out changed in %s of %s seconds; time standing still: processor %s%%; window hidden: processor %s%% (medians of %s runs)\n' \
    "$idle_cpu" "$changes" "$((seconds - 1))" "$paused_cpu" "$hidden_cpu" "$runs"
write_config 800 600 1
pace flying
pace month
flying_fps=$(field fps <"$work/results-flying" | median | or_dash)
flying_cpu=$(field cpu_percent <"$work/results-flying" | median | or_dash)
month_fps=$(field fps <"$work/results-month" | median | or_dash)
month_cpu=$(field cpu_percent <"$work/results-month" | median | or_dash)
printf '800x600 paced: flying with mouse look %s fps (processor %s%%), 30 days per second %s fps (processor %s%%) (medians of %s runs)\n' \
    "$flying_fps" "$flying_cpu" "$month_fps" "$month_cpu" "$runs"
