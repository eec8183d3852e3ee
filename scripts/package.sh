#!/usr/bin/env bash
# Installs what is missing, builds the release program and packs it as a Debian package:
# build/release/torvik_<version>_<arch>.deb. Install it with `apt install ./build/release/torvik_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
(cd build/release && cpack -G DEB)
ls build/release/torvik_*.deb
