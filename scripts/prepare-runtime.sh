#!/usr/bin/env bash
# Lays out the run-time folder: prepare-runtime.sh BUILD_DIR RUNTIME_DIR.
# The media build writes into BUILD_DIR/runtime when it exists; the settings file is kept.
set -euo pipefail
build="$1"
runtime="$2"
mkdir -p "$runtime"
if [ -d "$build/runtime" ]; then
    cp -a "$build/runtime/." "$runtime/"
fi
if [ ! -f "$runtime/config.dat" ]; then
    printf 'drivertype opengl\r\nwidth 800\r\nheight 600\r\nbitsperpixel 32\r\nfullscreen 0\r\nantialias 0\r\nvsync 1\r\nbackgroundrendering 0\r\nscreenshotquality 100\r\n' >"$runtime/config.dat"
fi
