#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer with the address and undefined-behaviour sanitizers)
# and runs every fuzz target, one after the other, for SECONDS each (default 60) on a copy of
# its corpus, so that a run does not grow the committed one. Prints the executions per target
# and fails when any target finds a crash, a sanitizer report or a broken check; the input that
# did it is kept under <build dir>/fuzz-findings/.
#
#     scripts/fuzz.sh [SECONDS] [TARGET...]     # targets: the names of fuzz/*.cpp
#
# TORVIK_FUZZ_BUILD_DIR builds elsewhere than build/fuzz. TORVIK_FUZZ_SEED=N starts every target's
# mutations from seed N, so that a short run tries the same inputs on every machine (the test
# command does this); without it each run takes a fresh seed and explores further.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2
    exit 2
fi

if [ -n "${TORVIK_FUZZ_SEED:-}" ] && ! [[ "$TORVIK_FUZZ_SEED" =~ ^[0-9]+$ ]]; then
    echo "TORVIK_FUZZ_SEED must be a number" >&2
    exit 2
fi

scripts/install-deps.sh

build="${TORVIK_FUZZ_BUILD_DIR:-build/fuzz}"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target torvik_fuzzers -j "$(nproc)"

if [ "$#" -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for source in fuzz/*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

findings="$build/fuzz-findings"
mkdir -p "$findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failed=()
total=0
printf '%-16s %12s %10s\n' target executions "exec/s"
for target in "${targets[@]}"; do
    binary="$build/fuzz/fuzz_$target"
    if [ ! -x "$binary" ]; then
        echo "no fuzz target $target" >&2
        exit 2
    fi
    corpus="$scratch/$target"
    mkdir -p "$corpus"
    cp -R "fuzz/corpus/$target/." "$corpus/"
    options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
             -artifact_prefix="$findings/$target-")
    if [ -n "${TORVIK_FUZZ_SEED:-}" ]; then
        options+=(-seed="$TORVIK_FUZZ_SEED")
    fi
    if [ -f "fuzz/$target.dict" ]; then
        options+=(-dict="fuzz/$target.dict")
    fi
    log="$scratch/$target.log"
    status=0
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 "$binary" "${options[@]}" "$corpus" >"$log" 2>&1 ||
        status=$?
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
    printf '%-16s %12s %10s\n' "$target" "${executions:-?}" "${rate:-?}"
    total=$((total + ${executions:-0}))
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
        echo "---- fuzz_$target failed (exit $status); the end of its log:" >&2
        grep -v '^#\|^ *"' "$log" | tail -n 40 >&2
    fi
done
printf '%-16s %12s\n' total "$total"

if [ "${#failed[@]}" -gt 0 ]; then
    echo "Fuzz targets that failed: ${failed[*]} (inputs in $findings)" >&2
    exit 1
fi
