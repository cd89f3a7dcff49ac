#!/usr/bin/env bash
# Builds the libFuzzer targets and runs them: fuzz.sh [SECONDS [TARGET...]].
# Each target starts from its seed corpus in fuzz/corpus/<name>/ (and its dictionary
# fuzz/<name>.dict when there is one); new inputs go to a working corpus under build-fuzz/,
# crashes to build-fuzz/crashes/. Prints the executions of each run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-30}"
shift || true

CC=clang CXX=clang++ ./scripts/build.sh build-fuzz -DORBIVANE_FUZZ=ON >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/*_fuzzer.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

mkdir -p build-fuzz/crashes
status=0
for target in "${targets[@]}"; do
    name="${target%_fuzzer}"
    work="build-fuzz/corpus/$name"
    mkdir -p "$work"
    log="build-fuzz/$name.log"
    dict=()
    [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
    if ./build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        "${dict[@]}" -artifact_prefix=build-fuzz/crashes/"$name"- "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
        result="no crash"
    else
        result="FAILED (see $log)"
        status=1
    fi
    runs=$(grep -Eo 'Done [0-9]+ runs' "$log" | grep -Eo '[0-9]+' || echo "?")
    echo "fuzz $name: $runs executions in ${seconds}s, $result"
done
exit $status
