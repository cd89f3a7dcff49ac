#!/usr/bin/env bash
# Installs what is missing, builds, prepares the run-time folder and starts the viewer there.
# Without a display it runs the viewer on a virtual X display for a few seconds and saves a
# picture of the window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

./scripts/deps.sh
./scripts/build.sh build
runtime="$root/runtime"
./scripts/prepare-runtime.sh build "$runtime"

cd "$runtime"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$root/build/orbivane"
fi

picture="$root/build/orbivane-window.png"
"$root/scripts/headless-picture.sh" "$root/build/orbivane" "$runtime" "$picture"
echo "Picture of the window: $picture"
