#!/usr/bin/env bash
# Installs what is missing, then checks the formatting and builds and runs every test suite,
# once in the dev build and once under the address and undefined-behaviour sanitizers; last it
# builds the Debian package from the release build and checks it as installed, and runs each
# benchmark briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-format.sh

jobs="$(nproc)"
for preset in dev asan; do
    echo "== ${preset} =="
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

echo "== package =="
cmake --preset release
cmake --build --preset release -j "$jobs"
rm -f build/release/torvik_*.deb
(cd build/release && cpack -G DEB)
scripts/check-package.sh build/release/torvik_*.deb

# The start-up order (cmake/startup-order.txt) places the functions a start runs side by side.
# When the code has moved on and most of its names are gone, the start runs scattered code
# again without anything failing: the list must then be written anew (scripts/startup-order.sh).
listed="$(wc -l <cmake/startup-order.txt)"
found="$(nm build/release/src/gui/app/torvik | awk '{ print $NF }' | LC_ALL=C sort -u |
    LC_ALL=C comm -12 cmake/startup-order.txt - | wc -l)"
echo "start-up order: $found of $listed functions found in the program"
if ((found * 10 < listed * 9)); then
    echo "cmake/startup-order.txt is stale: run scripts/startup-order.sh" >&2
    exit 1
fi

# The benchmarks, built in the same release tree and each run for a moment, so that they keep
# building and running; scripts/bench.sh is what measures. The start-up's yardstick is counted
# as well: the census fails when the plain window it describes would not open at the main
# window's size.
echo "== benchmarks =="
cmake --preset release -DTORVIK_BUILD_BENCHMARKS=ON
cmake --build --preset release -j "$jobs" --target torvik_core_bench torvik_gui_bench \
    torvik_widget_census
bench_runtime="$(mktemp -d)"
for suite in core gui; do
    QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/desktop-screen.json" \
        XDG_RUNTIME_DIR="$bench_runtime" XDG_CONFIG_HOME="$bench_runtime/config" \
        "build/release/bench/torvik_${suite}_bench" --benchmark_min_time=0.001 >/dev/null
done
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$bench_runtime" XDG_CONFIG_HOME="$bench_runtime/config" \
    build/release/bench/torvik_widget_census "$bench_runtime/census.tsv" >/dev/null
rm -rf "$bench_runtime"

# The fuzz targets of the core, ten seconds each on their corpora: a crash, a sanitizer report
# or a broken check fails the run. A fixed seed makes every machine try the same inputs, so that
# a failure here reproduces; scripts/fuzz.sh without it explores with fresh seeds.
echo "== fuzz =="
TORVIK_FUZZ_SEED=1 scripts/fuzz.sh 10
