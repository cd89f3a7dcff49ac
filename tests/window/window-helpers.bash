# Helpers of the viewer's real-window tests; source after scripts/xvfb-lib.sh.
# Expect: $root (the source tree), $build (the build tree), $program and $work (the test's scratch
# folder) set by the caller; start_viewer sets $pid (the program) and $window (its window).

fail() {
    echo "FAIL: $*"
    tail -n 30 "$work/run.log" || true
    exit 1
}

# A fresh home for the program under $work, so that no user's own settings or pictures take part
# and none are written.
private_home() {
    export HOME="$work/home"
    unset XDG_CONFIG_HOME
    mkdir -p "$HOME"
}

# Prepares $work as the program's working folder: the real content when the build made it,
# else the small test scene, plus a settings file.
prepare_work_folder() {
    local root="$1" build="$2"
    rm -rf "$work" && mkdir -p "$work"
    [ -d "$build/runtime" ] || cp -r "$root/tests/data/viewer/." "$work/"
    "$root/scripts/prepare-runtime.sh" "$build" "$work"
    private_home
}

# Gives the window the keyboard focus (without a window manager it is active only then), and
# waits until start-up has built the viewer, so that input meets the running interface.
focus_when_ready() {
    local window="$1" tries
    for tries in $(seq 1 100); do
        grep -q "Map description loaded." "$work/run.log" 2>/dev/null && break
        sleep 0.1
    done
    for tries in $(seq 1 50); do
        xdotool windowfocus "$window" 2>/dev/null || true
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && return 0
        sleep 0.1
    done
    fail "the window did not take the focus"
}

# The settings of a 1024 x 768 window on OpenGL, for start_viewer --settings.
LARGE_WINDOW_SETTINGS='drivertype opengl\r\nwidth 1024\r\nheight 768\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 1\r\nbackgroundrendering 0\r\nscreenshotquality 100\r\n'

# Points $program at a copy of itself in a folder of its own under $work: a program in the build
# tree finds the run-time folder beside it, and a test of a start without media must not.
program_away_from_its_data() {
    mkdir -p "$work/program"
    cp "$program" "$work/program/orbivane"
    program="$work/program/orbivane"
}

# start_viewer [OPTION...] [--] [ARGUMENT...]
# Starts the test's display, then $program with the ARGUMENTs in the working folder, its output in
# $work/run.log (the program line-buffers it, so the log shows start-up as it happens; --verbose,
# so that it holds what was loaded, the line that tells start-up is over among it). Sets $pid
# and $window, and returns once the window has the focus and the start-up fade-in is over, so that
# input meets the running interface; the shell is then in the working folder. Unless --in names
# one, the working folder is $work, made afresh by prepare_work_folder. The first ARGUMENT that is
# none of the options below begins the program's own; variables set on the call
# (TZ=UTC start_viewer) reach the program.
#   --settings TEXT  write config.dat into the working folder: TEXT as printf %b reads it
#   --in FOLDER      start in FOLDER, which the test prepared, home included
#   --read-only      the program sees its folder read-only: a bind mount in a private mount
#                    namespace (unshare -m), so that nothing it does can write there
start_viewer() {
    local folder="" settings="" read_only=0
    while [ $# -gt 0 ]; do
        case "$1" in
        --settings) settings="$2" && shift 2 ;;
        --in) folder="$2" && shift 2 ;;
        --read-only) read_only=1 && shift ;;
        --) shift && break ;;
        *) break ;;
        esac
    done
    if [ -z "$folder" ]; then
        folder="$work"
        prepare_work_folder "$root" "$build"
    fi
    cd "$folder" || return 1
    [ -z "$settings" ] || printf '%b' "$settings" >config.dat
    start_test_display
    if [ "$read_only" = 1 ]; then
        # The mount comes before the program enters the folder: a process already inside would
        # keep the writable folder underneath. unshare and sh exec into the program, so $! is the
        # program itself.
        unshare -m --propagation private sh -c \
            'mount --bind -o ro "$1" "$1" && cd "$1" && shift && exec "$@"' sh "$folder" "$program" --verbose "$@" \
            >"$work/run.log" 2>&1 &
    else
        "$program" --verbose "$@" >"$work/run.log" 2>&1 &
    fi
    pid=$!
    # A renderer that fails opens a window and closes it again; ours comes once one is running.
    for _ in $(seq 1 100); do
        grep -q "Using renderer:" "$work/run.log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    window=$(wait_for_window "$pid") || fail "no window appeared"
    focus_when_ready "$window"
    sleep 1.5 # the start-up fade-in lasts a second
}

# Waits up to five seconds for the program to end; fails when it does not, or not with 0.
expect_exit_zero() {
    local tries status=0
    for tries in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs 5 seconds later"
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "exit code $status"
}

# Starts the test's private display; when the test exits, the program (if it still runs) and the
# display end with it. Sets pid to empty: the test stores the program's process there.
start_test_display() {
    pid=""
    start_xvfb 1024x768x24
    trap finish_test EXIT
}

finish_test() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_xvfb
}

# A click as a hand gives it, in $window: move, press, release, then time for a few frames.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

# The pictures of the shaders' tests: an 800x600 OpenGL window, with the shaders (on.dat) and with
# shadows off (off.dat, the plain lighting), written into $work.
write_on_off_settings() {
    PICTURE_SETTINGS='drivertype opengl\r\nwidth 800\r\nheight 600\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 0\r\nbackgroundrendering 1\r\nscreenshotquality 100\r\n'
    printf '%b' "$PICTURE_SETTINGS" >"$work/on.dat"
    printf '%bshadows 0\r\n' "$PICTURE_SETTINGS" >"$work/off.dat"
}

# picture_one SETTINGS PNG DATE FROM AT: one --screenshot of the view, its output in $work/run.log.
# The display of a loaded machine now and then refuses a connection, and the program then falls
# back to the software renderer: such a run is taken again, on a new display when the test's own
# has gone (other work on a shared machine has been seen to end it).
picture_one() {
    local try
    for try in 1 2 3 4 5; do
        [ "$try" = 1 ] || sleep 1
        xdpyinfo >/dev/null 2>&1 || { stop_xvfb && start_test_display; }
        (cd "$work" && "$program" --config "$1" --date "$3" --time-speed 0 --look-from "$4" \
            --look-at "$5" --screenshot "$2" >"$work/run.log" 2>&1) || fail "--screenshot $2 failed"
        grep -q "renderer could not be started" "$work/run.log" || return 0
    done
    fail "the renderer could not be started five times"
}

# picture NAME DATE FROM AT: the view with the shaders and without, as NAME-on.png and NAME-off.png.
picture() {
    local mode
    for mode in on off; do
        picture_one "$work/$mode.dat" "$work/$1-$mode.png" "$2" "$3" "$4"
    done
}

# compare_on_off COMPARER KIND NAME: NAME-on.png against NAME-off.png by a comparer script of this
# folder (COMPARER KIND ON OFF prints its measures, and fails with its reason); the test fails with
# the comparer's words.
compare_on_off() {
    local comparer="$1" kind="$2" name="$3" result
    result=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/$comparer" "$kind" \
        "$work/$name-on.png" "$work/$name-off.png") || fail "$name: $result"
    echo "$name ($kind): $result"
}

images() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window_images.py" "$@"; }
