#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building, testing and running Torvik need,
# and only those that are missing. Also makes sure the German locale exists: the core's tests
# run once with a decimal comma in the C library to prove that nothing depends on it.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format
    # The program's linker: lld places the functions a start runs side by side.
    lld-16
    qt6-base-dev libgl-dev fonts-dejavu-core
    libqcustomplot-dev libqcustomplot2.1-qt6 qt6-translations-l10n
    libcups2-dev qt6-svg-dev
    locales xvfb xauth
    # The printing test's own CUPS server, its PDF printer, and pdfimages to measure the page.
    cups printer-driver-cups-pdf poppler-utils
    # The Debian package and its checks: dpkg-shlibdeps, lintian and the desktop validators.
    dpkg-dev file lintian desktop-file-utils appstream man-db
    # Benchmarks (scripts/bench.sh, scripts/bench-startup.sh).
    libbenchmark-dev
    # The fuzz targets (scripts/fuzz.sh): clang with libFuzzer and the sanitizer runtimes.
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the de_DE.UTF-8 locale"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
