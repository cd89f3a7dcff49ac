#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests on the engine's NULL driver
# and real-window tests under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

./scripts/deps.sh
./scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
