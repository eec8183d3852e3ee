#!/usr/bin/env bash
# Checks a built Debian package as a user's system would see it: lintian (no errors), the desktop
# entry and the AppStream data through their validators, the licence where the About box says it
# is, and the program unpacked into a scratch root, where it must answer --version and find its
# manuals in ../share/doc/torvik and its on-demand parts in its private library folder.
#   scripts/check-package.sh build/release/torvik_<version>_<arch>.deb
set -euo pipefail

package="$(realpath "$1")"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"

echo "-- lintian"
# Root may run lintian in a throw-away environment like this one; errors fail the check.
lintian --allow-root --fail-on error "$package"

echo "-- desktop entry"
desktop="$root/usr/share/applications/torvik.desktop"
report="$(desktop-file-validate "$desktop" 2>&1 | grep -v ': hint: ' || true)"
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi

echo "-- AppStream data"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.torvik.Torvik.metainfo.xml"

echo "-- icons"
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/torvik.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || { file "$icon"; exit 1; }
done
test -s "$root/usr/share/icons/hicolor/scalable/apps/torvik.svg"

echo "-- licence"
# Debian's way: the package's copyright file states the licence and points to the full text in
# /usr/share/common-licenses, which base-files installs on every system (a package does not ship
# another copy). The About box names that file; it must be the GPL the project is under.
copyright="$root/usr/share/doc/torvik/copyright"
grep -qx 'License: GPL-3.0-or-later' "$copyright"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright"
cmp "$(dirname "$0")/../LICENSE" /usr/share/common-licenses/GPL-3

echo "-- the installed program"
program="$root/usr/bin/torvik"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)"
echo "$version"
[[ "$version" =~ ^Torvik\ [0-9]+\.[0-9]+\.[0-9]+$ ]]
manuals="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep '^Manuals (PDF): ')"
echo "$manuals"
[ "$manuals" = "Manuals (PDF): $root/usr/share/doc/torvik" ]
for letter in d e f; do
    test -s "$root/usr/share/doc/torvik/torvik13_${letter}.pdf"
done
man -l "$root/usr/share/man/man1/torvik.1.gz" > /dev/null

echo "-- the parts loaded on demand"
# The module with the plots, the system printer and SVG lies where the program looks for it,
# relative to its own folder, and the program offers every symbol of its own that the module uses.
module="$(find "$root/usr/lib" -name libtorvik_ondemand.so)"
[ -n "$module" ] || { echo "libtorvik_ondemand.so is not installed"; exit 1; }
relative="$(realpath --relative-to="$root/usr/bin" "$module")"
grep -qF "$relative" "$program" || { echo "the program does not look for $relative"; exit 1; }
missing="$(comm -23 <(nm -D --undefined-only "$module" | awk '$2 ~ /6torvik/ {print $2}' | sort) \
                    <(nm -D --defined-only "$program" | awk '{print $3}' | sort))"
[ -z "$missing" ] || { echo "the program does not offer:"; echo "$missing" | c++filt; exit 1; }
echo "$relative"
echo "package checked: $(basename "$package")"
