#!/usr/bin/env bash
# Recording in a real window (Xvfb, OpenGL, 640x360): four seconds at 25 frames a second become an
# MP4 of exactly 100 frames whose first and last differ, and a second run gives the same frames;
# without ffmpeg the 100 PNG files are kept and the terminal says where; an ffmpeg that fails
# leaves the frames and an error; a share of the frames (--frames) is byte for byte the same as
# those frames of the whole (close by Jupiter, where one frame's camera leads to the next). The frames are kept in the scratch folder for a look.
# Arguments: PROGRAM BUILD_DIR.
set -euo pipefail
program="$1"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xvfb-lib.sh"
source "$root/tests/window/window-helpers.bash"

work="$build/scratch/window_recording"
prepare_work_folder "$root" "$build"
printf '%b' "$LARGE_WINDOW_SETTINGS" >"$work/config.dat"
mkdir -p "$work/no-ffmpeg" "$work/broken-ffmpeg"
printf '#!/bin/sh\necho "ffmpeg: refusing" >&2\nexit 3\n' >"$work/broken-ffmpeg/ffmpeg"
chmod +x "$work/broken-ffmpeg/ffmpeg"
start_test_display
command -v ffmpeg >/dev/null || fail "ffmpeg is not installed (scripts/deps.sh installs it)"

# record LOG [ARGUMENT...]: the example of the help with the ARGUMENTs, its output in LOG, the
# program's PATH that of $program_path; a run whose renderer the busy display refused is taken
# again.
program_path="$PATH"
record() {
    local log="$work/$1" try status
    shift
    for try in 1 2 3; do
        status=0
        (cd "$work" && TZ=UTC PATH="$program_path" "$program" --date 2026-12-17T00:00Z --time-speed 86400 \
            --size 640x360 --fps 25 "$@" >"$log" 2>&1) || status=$?
        grep -q "renderer could not be started" "$log" || return $status
    done
    fail "the renderer could not be started three times"
}
framemd5() { ffmpeg -v error -i "$1" -f framemd5 - | grep -v '^#' | awk -F, '{print $NF}'; }

record first.log --record first.mp4 --duration 4 || fail "the first recording failed: $(tail -3 "$work/first.log")"
record second.log --record second.mp4 --duration 4 || fail "the second recording failed"
cd "$work"
frames=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames \
    -of csv=p=0 first.mp4)
[ "$frames" = 100 ] || fail "first.mp4 has $frames frames, not 100"
[ ! -e first-frames ] || fail "the frames of a made video were not removed"
grep -q "Recording: 100/100 frames" first.log || fail "no progress line: $(cat first.log)"
framemd5 first.mp4 >first.md5
framemd5 second.mp4 >second.md5
[ "$(head -1 first.md5)" != "$(tail -1 first.md5)" ] || fail "the first and last frames are the same"
cmp -s first.md5 second.md5 || fail "two runs gave different frames"

# Close by Jupiter, where each frame's light time is seen from the camera of the frame before: a
# share must settle that as the whole did.
jupiter="orbivane-view 1 date=2026-12-17T00:00:00.000Z rate=21600 layout=overview camera=follow target=Jupiter pos=40,20,-120 look=0,0,1 up=0,1,0 fov=30 show=labels"
program_path="$work/no-ffmpeg" record plain.log --record plain.mp4 --duration 4 --view "$jupiter" ||
    fail "a recording without ffmpeg failed: $(tail -3 plain.log)"
grep -q 'ffmpeg was not found.*100 frames are kept as PNG files in ".*/plain-frames"' plain.log ||
    fail "no word of the missing ffmpeg: $(tail -3 plain.log)"
[ "$(ls plain-frames | wc -l)" = 100 ] || fail "$(ls plain-frames | wc -l) PNG files, not 100"
cmp -s plain-frames/frame-000000.png plain-frames/frame-000099.png &&
    fail "the first and last PNG frames are the same"

status=0
program_path="$work/broken-ffmpeg" record broken.log --record broken.webm --duration 0.2 || status=$?
[ "$status" = 1 ] || fail "a failing ffmpeg gave exit code $status, not 1"
grep -q 'ERROR: ffmpeg ended with exit code 3 making ".*broken.webm"; the 5 frames are kept' broken.log ||
    fail "the failing ffmpeg is not told: $(tail -3 broken.log)"
[ "$(ls broken-frames | wc -l)" = 5 ] || fail "the frames of a failed video were not kept"
program_path="$PATH"

record share.log --record share --duration 4 --view "$jupiter" --frames 3-6 || fail "--frames 3-6 failed"
[ "$(ls share | tr '\n' ' ')" = "frame-000003.png frame-000004.png frame-000005.png frame-000006.png " ] ||
    fail "the share holds $(ls share | tr '\n' ' ')"
for n in 03 04 05 06; do
    cmp -s "share/frame-0000$n.png" "plain-frames/frame-0000$n.png" ||
        fail "frame $n of the share differs from frame $n of the whole"
done
echo "PASS"
