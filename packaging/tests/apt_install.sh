#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the built package with apt into a throw-away copy of this
# machine's root and removes it again: the copy is an overlay over / whose
# changes go to a memory file system, in a mount namespace of its own, so
# nothing reaches the machine. apt must install it from the file alone (what
# it depends on is there already), dpkg must list it as installed, the
# installed program must answer --version, and after the purge dpkg must no
# longer know it and none of its files may remain. Needs root, to mount;
# skipped (status 77) for any other user.
#   apt_install.sh PACKAGE_DIR
set -euo pipefail

deb=$(realpath "$1")/matrices5x5_1.0_amd64.deb
[ -f "$deb" ] || { echo "FAIL: no package at $deb"; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting a throw-away root needs root"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$deb" "$work/"

# Everything below runs in the new mount namespace; its mounts end with it.
timeout 240 unshare --mount --fork bash -s "$work" "$(basename "$deb")" <<'INSIDE'
set -euo pipefail
work=$1 deb=$2
fail() { echo "FAIL: $*"; exit 1; }
mount --make-rprivate /
mkdir "$work/layer"
mount -t tmpfs throw-away "$work/layer"
mkdir "$work/layer/changes" "$work/layer/overlay-work" "$work/layer/root"
root=$work/layer/root
mount -t overlay throw-away -o "lowerdir=/,upperdir=$work/layer/changes,workdir=$work/layer/overlay-work" "$root"
mount --rbind /dev "$root/dev"
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/package"
cp "$work/$deb" "$root/tmp/package/"

inside() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C "$@"; }

inside apt-get install -y --no-install-recommends "/tmp/package/$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "apt could not install the package"; }
grep -E '^(Get|Err):' "$work/install.log" | grep -v " /tmp/package/$deb " &&
    fail "apt fetched packages: it should need none but this one"
[ "$(inside dpkg-query -W -f='${Status}' matrices5x5)" = "install ok installed" ] ||
    fail "dpkg does not list the package as installed"
inside dpkg-query -L matrices5x5 >"$work/files"
version=$(inside matrices --version) || fail "the installed program does not answer --version"
[ "$version" = "matrices 1.0" ] || fail "the installed program answers \"$version\""
echo "installed with apt: $(grep -c . "$work/files") paths; matrices --version: $version"

inside apt-get purge -y matrices5x5 >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log"; fail "apt could not remove the package"; }
if inside dpkg-query -W matrices5x5 >/dev/null 2>&1; then
    fail "dpkg still knows the package after the purge"
fi
left=0
while read -r path; do
    # Folders the package shares with others stay; its own files must go.
    [ -d "$root$path" ] && continue
    if [ -e "$root$path" ]; then echo "left behind: $path"; left=$((left + 1)); fi
done <"$work/files"
[ "$left" -eq 0 ] || fail "$left files of the package remain after the purge"
echo "removed with apt: no file of the package remains"
INSIDE
