#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the built package with apt into a throw-away copy of this
# machine's root and removes it again: the copy is an overlay over / whose
# changes go to a memory file system, in a mount namespace of its own, so
# nothing reaches the machine. apt must install it from the file alone (what
# it depends on is there already), dpkg must list it as installed, the
# installed program must answer --version, the package's own tests
# (debian/tests/control) must pass on it as autopkgtest runs them, and after
# the purge dpkg must no longer know it and none of its files may remain.
# Needs root, to mount; skipped (status 77) for any other user.
#   apt_install.sh PACKAGE_DIR SOURCE_DIR
set -euo pipefail

deb=$(realpath "$1")/matrices5x5_1.0_amd64.deb
source_dir=$(realpath "$2")
[ -f "$deb" ] || { echo "FAIL: no package at $deb"; exit 1; }

# The tests debian/tests/control declares, one a line: the name, what it
# depends on and its restrictions, separated by tabs. A field or a
# restriction this runner does not know of fails.
package_tests() {
    awk 'BEGIN { RS = ""; FS = "\n" }
    {
        delete value
        field = ""
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^[ \t]/ && field != "") { value[field] = value[field] " " $i; continue }
            field = tolower(substr($i, 1, index($i, ":") - 1))
            if (field != "tests" && field != "depends" && field != "restrictions") {
                print "unknown field " field > "/dev/stderr"; exit 1
            }
            value[field] = substr($i, index($i, ":") + 1)
        }
        if (value["restrictions"] ~ /[^ \t,]/ && value["restrictions"] !~ /^[ \t,]*(allow-stderr[ \t,]*)*$/) {
            print "unknown restriction in: " value["restrictions"] > "/dev/stderr"; exit 1
        }
        n = split(value["tests"], names, /[ \t,]+/)
        for (k = 1; k <= n; k++)
            if (names[k] != "") printf "%s\t%s\t%s\n", names[k], value["depends"], value["restrictions"]
    }' "$source_dir/debian/tests/control"
}
tests=$(package_tests) || { echo "FAIL: debian/tests/control is not one this runner reads"; exit 1; }
[ -n "$tests" ] || { echo "FAIL: debian/tests/control declares no test"; exit 1; }
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting a throw-away root needs root"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$deb" "$work/"

# Everything below runs in the new mount namespace; its mounts end with it.
timeout 240 unshare --mount --fork bash -s "$work" "$(basename "$deb")" "$source_dir" "$tests" <<'INSIDE'
set -euo pipefail
work=$1 deb=$2 source_dir=$3 tests=$4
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

# The package's own tests, from the source tree, which the root sees where
# this machine has it.
while IFS=$'\t' read -r name depends restrictions; do
    IFS=, read -ra relations <<<"$depends"
    for relation in "${relations[@]}"; do
        relation=$(sed 's/([^)]*)//g; s/ //g' <<<"$relation")
        [ -n "$relation" ] && [ "$relation" != @ ] || continue
        installed=false
        IFS='|' read -ra alternatives <<<"$relation"
        for alternative in "${alternatives[@]}"; do
            [ "$(inside dpkg-query -W -f='${Status}' "$alternative" 2>/dev/null)" = "install ok installed" ] &&
                installed=true
        done
        $installed || fail "$relation, which the test $name depends on, is not installed"
    done
    status=0
    inside bash -c 'cd "$1" && AUTOPKGTEST_TMP=$(mktemp -d) "debian/tests/$2"' _ "$source_dir" "$name" \
        >"$work/test.out" 2>"$work/test.err" || status=$?
    sed "s/^/$name: /" "$work/test.out"
    if [ "$status" -ne 0 ]; then
        sed "s/^/$name (error stream): /" "$work/test.err"
        fail "the package's test $name failed with status $status"
    fi
    if [ -s "$work/test.err" ] && [[ "$restrictions" != *allow-stderr* ]]; then
        sed "s/^/$name (error stream): /" "$work/test.err"
        fail "the package's test $name wrote on its error stream"
    fi
    echo "the package's test $name passed on the installed package"
done <<<"$tests"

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
