#!/usr/bin/env bash
# Installs what is missing, then checks the formatting and builds and runs every test suite,
# once in the dev build and once under the address and undefined-behaviour sanitizers; last it
# builds the Debian package from the release build and checks it as installed.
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

# The fuzz targets of the core, ten seconds each on their corpora: a crash, a sanitizer report
# or a broken check fails the run.
echo "== fuzz =="
scripts/fuzz.sh 10
