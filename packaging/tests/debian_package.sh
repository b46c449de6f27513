#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Unpacks the built Debian package into an empty root; checks its control
# fields, that this machine can satisfy what it depends on, and what it
# installs; then starts the unpacked program on a virtual screen of its own,
# as a desktop starts it with startup notification, checks that its window's
# X11 class is the one its desktop entry names and that it tells the desktop
# its start is complete, clicks "Fin" and expects the program to end with
# status 0 within a few seconds. Every wait is bounded, and the program and the screen are ended
# whatever happens.
#   debian_package.sh PACKAGE_DIR APP_ID PLACES_TOOL
set -euo pipefail
source "$(dirname "$0")/harness.sh"

package_dir=$(realpath "$1")
app_id=$2
read_places "$3"

deb=$package_dir/matrices5x5_1.0_amd64.deb
[ -f "$deb" ] || fail "no package at $deb"
echo "package: $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = matrices5x5 ] || fail "package name $(field Package)"
[ "$(field Version)" = 1.0 ] || fail "version $(field Version)"
[[ "$(field Maintainer)" =~ ^[^\<\>]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]] || fail "maintainer \"$(field Maintainer)\" is not a name and <address>"
depends=$(field Depends)
echo "depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation qt6-translations-l10n; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "no dependency on $needed"
done
timeout 60 apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "the dependencies cannot be satisfied here"

# What it installs.
root=$work/root
dpkg-deb --extract "$deb" "$root"
for path in usr/bin/matrices usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app_id.png \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/man/man1/matrices.1.gz \
    usr/share/doc/matrices5x5/copyright usr/share/doc/matrices5x5/changelog.gz; do
    [ -f "$root/$path" ] || fail "the package does not install /$path"
done
[ -x "$root/usr/bin/matrices" ] || fail "/usr/bin/matrices is not executable"
timeout 60 appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
    fail "the installed tree does not validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" >"$work/desktop-entry.log" 2>&1 ||
    fail "the installed desktop entry does not validate"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
grep -qx 'StartupNotify=true' "$root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not ask for startup notification"

# The installed program on a screen of its own.
start_virtual_screen 1280x800 "$work" || fail "no virtual screen within 10 s"
# The messages sent to the screen's root window, where the end of a start is
# announced.
xev -root -event property >"$work/root-messages" 2>&1 &
root_messages_pid=$!
sleep 0.3
start_program "$root/usr/bin/matrices" DESKTOP_STARTUP_ID=matrices-test_TIME0
# WM_CLASS holds the instance name, then the class, which the desktop pairs
# with StartupWMClass.
class=$(timeout 10 xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$wm_class" ] || fail "the window's class is \"$class\", the desktop entry's StartupWMClass \"$wm_class\""
echo "the window's X11 class is the desktop entry's StartupWMClass: $class"
for _ in $(seq 50); do
    grep -q _NET_STARTUP_INFO_BEGIN "$work/root-messages" && break
    sleep 0.1
done
kill "$root_messages_pid"
grep -q _NET_STARTUP_INFO_BEGIN "$work/root-messages" ||
    fail "the program did not tell the desktop that its start is complete"
echo "the program told the desktop that its start is complete"
close_with_fin
echo "the installed program ended with status 0 after the click on Fin"
