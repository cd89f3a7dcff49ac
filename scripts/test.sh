#!/usr/bin/env bash
# Installs what is missing, checks that no folder includes from one above it, builds, and runs
# every test: the fuzz targets for a short budget, the unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the unit tests on the engine's NULL driver and the real-window
# tests under Xvfb, ending with ctest's summary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

./scripts/deps.sh
./scripts/check-layers.sh
./scripts/build.sh build

echo "== fuzz targets, ${ORBIVANE_FUZZ_SECONDS:-30} s each"
./scripts/fuzz.sh "${ORBIVANE_FUZZ_SECONDS:-30}"

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
./scripts/build.sh build-asan -DORBIVANE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan -E '^window\.' --output-on-failure -j "$(nproc)"

echo "== all tests"
ctest --test-dir build --output-on-failure -j "$(nproc)"
