#!/usr/bin/env bash
# Writes cmake/startup-order.txt: the program's own functions that a start runs, up to the main
# window's first paint, as Callgrind sees them in the release build. lld places them side by side
# at the front of the program's text, so that a start keeps a few hundred kilobytes of the
# program's code in memory instead of most of it. Run it again when the start changes much; a
# name that no longer exists is passed over, and a new function is placed where the compiler put
# it, so a stale list costs memory, never correctness.
#   scripts/startup-order.sh            # needs valgrind
# The release build goes to build/bench (TORVIK_BENCH_BUILD_DIR chooses another folder).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    echo "startup-order.sh needs valgrind (apt-get install valgrind)" >&2
    exit 1
fi
build="${TORVIK_BENCH_BUILD_DIR:-build/bench}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVIK_BUILD_TESTS=OFF \
    -DTORVIK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target torvik_startup

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
    TORVIK_EXIT_AFTER_FIRST_PAINT=1 \
    valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$scratch/start.out" "$build/bench/torvik_startup" 2>/dev/null

# Callgrind names an object or a function in full once ("fn=(12) name") and by its number after
# that; a function's cost lines follow the "fn=" line under the object of the last "ob=" line.
# Recursion levels carry a "'2" suffix; addresses without a symbol are left out.
awk '
    /^c?(ob|fn)=\(/ {
        key = substr($0, 1, index($0, "=") - 1)
        rest = substr($0, index($0, "(") + 1)
        id = substr(rest, 1, index(rest, ")") - 1)
        name = substr(rest, index(rest, ")") + 2)
        kind = key ~ /ob$/ ? "ob" : "fn"
        if (name != "") names[kind, id] = name
        if (key == "ob") object = names["ob", id]
        else if (key == "fn" && object ~ /\/torvik_startup$/) print names["fn", id]
    }' "$scratch/start.out" |
    sed "s/'[0-9]*\$//" | grep -v '^0x\|^(below main)$' | LC_ALL=C sort -u >cmake/startup-order.txt
echo "cmake/startup-order.txt: $(wc -l <cmake/startup-order.txt) functions"
