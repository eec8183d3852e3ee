#!/usr/bin/env bash
# The random-action test at length: scripts/monkey.sh SEED COUNT (default: a random seed and a
# hundred thousand actions) on the dev build. A failure prints the seed and a shortened list of
# actions that reproduces it.
set -euo pipefail
cd "$(dirname "$0")/.."

seed="${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
count="${2:-100000}"
cmake --preset dev > /dev/null
cmake --build --preset dev --target tst_monkey
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
echo "seed ${seed}, ${count} actions"
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    TORVIK_MONKEY_SEED="$seed" TORVIK_MONKEY_COUNT="$count" \
    build/dev/tests/gui/app/tst_monkey
