#!/usr/bin/env bash
# Builds the release program with its benchmarks and runs them: the core's calculations, then
# the windows on the offscreen platform. Each benchmark runs REPETITIONS times (default 15) and
# the median is reported; the full figures go to build/bench/results/*.json.
#   scripts/bench.sh [REPETITIONS] [FILTER]
# FILTER is a regular expression of benchmark names (Google Benchmark's --benchmark_filter).
# The build goes to build/bench (TORVIK_BENCH_BUILD_DIR chooses another folder).
set -euo pipefail
cd "$(dirname "$0")/.."

repetitions="${1:-15}"
filter="${2:-.}"
build="${TORVIK_BENCH_BUILD_DIR:-build/bench}"
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVIK_BUILD_TESTS=OFF \
    -DTORVIK_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target torvik_core_bench torvik_gui_bench

# Nothing is read from or written to the user's own settings.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
fi
# A desktop-sized screen, as the tests use: on the offscreen platform's own 800 x 600 the larger
# tool windows shrink into scroll areas, which is not what most users see.
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/desktop-screen.json"

mkdir -p "$build/results"
for suite in core gui; do
    echo "== $suite (medians of $repetitions repetitions)"
    "$build/bench/torvik_${suite}_bench" \
        --benchmark_filter="$filter" \
        --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true \
        --benchmark_out="$build/results/$suite.json" \
        --benchmark_out_format=json |
        grep -E '^(-|Benchmark|.*_median)'
done
