#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package into a temporary root (dpkg -x, no root needed) and checks that it holds
# the files a desktop and a packager look for, nothing of the tests or the build, and that its
# program runs from there without a display.
#
#   tests/deb/check_deb.sh plotwise_VERSION_ARCH.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
fail() {
  echo "check_deb: $*" >&2
  exit 1
}

id=org.plotwise.Plotwise
for file in \
  usr/bin/plotwise \
  usr/share/applications/$id.desktop \
  usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/icons/hicolor/16x16/apps/$id.png \
  usr/share/icons/hicolor/32x32/apps/$id.png \
  usr/share/icons/hicolor/48x48/apps/$id.png \
  usr/share/icons/hicolor/256x256/apps/$id.png \
  usr/share/metainfo/$id.metainfo.xml \
  usr/share/mime/packages/$id.xml \
  usr/share/man/man1/plotwise.1.gz \
  usr/share/doc/plotwise/copyright \
  usr/share/doc/plotwise/changelog.gz \
  usr/share/doc/plotwise/examples/waves.plotwise \
  usr/share/doc/plotwise/plotwise-window.png; do
  [ -f "$root/$file" ] || fail "not in the package: /$file"
done
[ -x "$root/usr/bin/plotwise" ] || fail "/usr/bin/plotwise is not executable"

# Nothing else: every file is one of those folders' (no test, no build tree, no cache that the
# installing system's triggers build).
unexpected=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' |
  { grep -v -E '^usr/(bin/plotwise|share/(applications|icons/hicolor|metainfo|mime/packages|man/man1|doc/plotwise)/)' || true; })
[ -z "$unexpected" ] || fail "unexpected files in the package:
$unexpected"

# The entry starts the installed program.
grep -qx 'Exec="/usr/bin/plotwise" %f' "$root/usr/share/applications/$id.desktop" ||
  fail "the launcher entry does not start /usr/bin/plotwise"

# The program runs from the temporary root, with no display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/plotwise" --eval 1+1) ||
  fail "the packaged program does not run"
[ "$out" = 2 ] || fail "the packaged program says '$out' for 1+1"

# Its run dependencies name the Qt libraries it links and the platform plugins it needs.
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
  [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
echo "check_deb: $(basename "$deb") holds its files, and its program runs"
