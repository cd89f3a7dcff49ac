#!/usr/bin/env bash
# Fails when a file includes from a folder above its own: src/nav never includes src/viewer,
# src/light (the bodies' light and shadows) includes neither src/viewer nor src/nav, src/clock,
# src/map and src/objects include none of src/viewer, src/nav and src/light, and the event finder
# in src/events uses the clock alone. Dependencies run one
# way, so that each folder can be understood (and tested) without the ones that use it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/src"

status=0
check() {
    local folders="$1" forbidden="$2" found
    # shellcheck disable=SC2086
    found=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($forbidden)/" -r $folders || true)
    if [ -n "$found" ]; then
        echo "ERROR: $folders must not include from $forbidden:"
        echo "$found"
        status=1
    fi
}
check "nav" "viewer"
check "light" "viewer|nav"
check "clock map objects" "viewer|nav|light"
check "events" "viewer|nav|map|objects|shell|light"
[ "$status" -eq 0 ] && echo "Layers: every folder includes only from the folders below it."
exit "$status"
