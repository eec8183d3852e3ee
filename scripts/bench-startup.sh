#!/usr/bin/env bash
# Times the program's start-up against a plain Qt window with the same controls: the whole
# process from its start to the first paint of its main window (the splash's minimum time left
# out), and the peak memory the kernel counted for it. The two programs run in turn, RUNS times
# each (default 41), on the offscreen platform and, where xvfb-run is installed, on a virtual X
# screen; the medians and their ratios are printed.
#   scripts/bench-startup.sh [RUNS]
# The release build goes to build/bench (TORVIK_BENCH_BUILD_DIR chooses another folder); the
# runs' figures are kept in its startup/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print 0; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One platform: RUNS rounds of both programs, the order swapped every round so that neither
# always follows the other. Writes "program wall_us cpu_us peak_kib" lines.
measure() {
    local build="$1" runs="$2" output="$3" census="$4"
    local plain=("$build/bench/plain_window" "$census")
    # tools/ builds it along with the tests, bench/ without them: the one built last is current.
    local torvik=("$build/bench/torvik_startup")
    if [ "$build/tools/torvik_startup" -nt "${torvik[0]}" ]; then
        torvik=("$build/tools/torvik_startup")
    fi
    export TORVIK_EXIT_AFTER_FIRST_PAINT=1
    : >"$output"
    # Once each untimed: the libraries and fonts in the page cache, as on any start but the first.
    "$build/bench/timed_run" "${plain[@]}" >/dev/null
    "$build/bench/timed_run" "${torvik[@]}" >/dev/null
    for ((i = 0; i < runs; i++)); do
        if ((i % 2 == 0)); then
            order=(plain torvik)
        else
            order=(torvik plain)
        fi
        for program in "${order[@]}"; do
            if [ "$program" = plain ]; then
                figures="$("$build/bench/timed_run" "${plain[@]}")"
            else
                figures="$("$build/bench/timed_run" "${torvik[@]}")"
            fi
            echo "$program $figures" >>"$output"
        done
    done
}

report() {
    local title="$1" figures="$2"
    echo "== $title: medians of $(grep -c '^plain ' "$figures") runs each"
    printf '%-22s %12s %12s %12s\n' "" "wall ms" "processor ms" "peak MiB"
    local p t
    for program in plain torvik; do
        printf '%-22s' "$([ "$program" = plain ] && echo "plain window" || echo "torvik start-up")"
        for column in 2 3 4; do
            value="$(awk -v p="$program" -v c="$column" '$1 == p { print $c }' "$figures" | median)"
            printf ' %12.2f' "$(awk -v v="$value" -v c="$column" 'BEGIN { print (c == 4 ? v / 1024 : v / 1000) }')"
        done
        echo
    done
    printf '%-22s' "ratio torvik / plain"
    for column in 2 3 4; do
        p="$(awk -v c="$column" '$1 == "plain" { print $c }' "$figures" | median)"
        t="$(awk -v c="$column" '$1 == "torvik" { print $c }' "$figures" | median)"
        printf ' %12.3f' "$(awk -v p="$p" -v t="$t" 'BEGIN { print t / p }')"
    done
    echo
    # The machine's speed drifts within minutes, and both programs with it: each round's own
    # ratio (its two runs follow each other) and the median of those.
    printf '%-22s' "median of the rounds'"
    for column in 2 3 4; do
        printf ' %12.3f' "$(awk -v c="$column" '
            $1 == "plain" { p = $c } $1 == "torvik" { t = $c }
            NR % 2 == 0 { print t / p }' "$figures" | median)"
    done
    echo
}

if [ "${1:-}" = "--inner" ]; then
    # Called again under xvfb-run: measure on the virtual screen.
    shift
    # The census of this platform: its fonts may lay the main window out wider than offscreen
    # (853 against 784 pixels on Debian's Xvfb), and the yardstick must open at the same size.
    echo "Counting the main window's controls on this platform into $1/startup/census-x11.tsv"
    "$1/bench/torvik_widget_census" "$1/startup/census-x11.tsv"
    measure "$1" "$2" "$3" "$1/startup/census-x11.tsv"
    exit 0
fi

runs="${1:-41}"
build="${TORVIK_BENCH_BUILD_DIR:-build/bench}"
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVIK_BUILD_TESTS=OFF \
    -DTORVIK_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target torvik_startup torvik_widget_census plain_window timed_run
build="$(cd "$build" && pwd)"

# A first start: no stored language or window places, and nothing written to the user's own
# settings.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
fi

mkdir -p "$build/startup"
echo "Counting the main window's controls into $build/startup/census.tsv"
QT_QPA_PLATFORM=offscreen "$build/bench/torvik_widget_census" "$build/startup/census.tsv"

QT_QPA_PLATFORM=offscreen measure "$build" "$runs" "$build/startup/offscreen.txt" \
    "$build/startup/census.tsv" 2>/dev/null
report "offscreen platform" "$build/startup/offscreen.txt"
if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-noreset" \
        "$root/scripts/bench-startup.sh" --inner "$build" "$runs" "$build/startup/xvfb.txt" 2>/dev/null
    report "virtual X screen (xvfb-run -s -noreset)" "$build/startup/xvfb.txt"
fi
