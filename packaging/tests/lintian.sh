#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian's package checker on the build's .changes, and so on the packages
# and the .buildinfo it lists, with its pedantic and informational tags
# shown: no error and no warning may remain, nor any tag about the hardening
# of the program. Also reads the program's ELF headers
# for what the hardened build flags give it: a position-independent
# executable, read-only relocations bound at start-up, the stack protector
# and the fortified library calls.
#   lintian.sh PACKAGE_DIR
set -euo pipefail

deb=$1/matrices5x5_1.0_amd64.deb
changes=$1/matrices5x5_1.0_amd64.changes
for file in "$deb" "$changes"; do
    [ -f "$file" ] || { echo "FAIL: no $file"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
timeout 240 lintian --display-info --pedantic "$changes" >"$work/lintian.log" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.log"
if [ "$status" -ne 0 ] && [ ! -s "$work/lintian.log" ]; then
    cat "$work/lintian.err"
    echo "FAIL: lintian ended with status $status"
    exit 1
fi
errors=$(grep -c '^E: ' "$work/lintian.log" || true)
warnings=$(grep -c '^W: ' "$work/lintian.log" || true)
hardening=$(grep -c 'hardening' "$work/lintian.log" || true)
echo "lintian: $errors errors, $warnings warnings, $hardening hardening tags"
failures=0
[ "$errors" -eq 0 ] && [ "$warnings" -eq 0 ] && [ "$hardening" -eq 0 ] || failures=1

dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/matrices
check() {
    if "${@:2}" >/dev/null; then echo "ok $1"; else echo "FAIL $1"; failures=$((failures + 1)); fi
}
check "position-independent executable" grep -q 'Type: *DYN' <(readelf -h "$program")
check "read-only relocations" grep -q GNU_RELRO <(readelf -l "$program")
check "bound at start-up" grep -Eq 'FLAGS.*BIND_NOW' <(readelf -d "$program")
check "stack protector" grep -q __stack_chk_fail <(readelf -W --dyn-syms "$program")
check "fortified calls" grep -Eq '__[a-z_]+_chk' <(readelf -W --dyn-syms "$program" | grep -v __stack_chk_fail)
[ "$failures" -eq 0 ]
