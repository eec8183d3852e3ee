#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it. Without a display (no
# DISPLAY or WAYLAND_DISPLAY) it runs under a virtual X server; -noreset keeps that server
# from resetting between clients, which would make Qt fail to load its platform plugin.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

program=build/release/src/gui/app/torvik
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Torvik under xvfb-run (a virtual screen)."
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR="$(mktemp -d)"
        export XDG_RUNTIME_DIR
    fi
    exec xvfb-run -a -s "-noreset" "$program"
fi
exec "$program"
