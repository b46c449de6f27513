#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package twice with tools/package, each time from a fresh
# copy of the tree in a folder of its own, into OUTPUT_DIR/first and
# OUTPUT_DIR/second, and checks that the two builds wrote the same packages,
# byte for byte. Beside them each build keeps its .buildinfo and its
# .changes, whose checksums must be those of the files next to them; the two
# .buildinfo files differ only in their date.
#   package_build.sh SOURCE_DIR OUTPUT_DIR
set -euo pipefail

source_dir=$1 output=$2
rm -rf "$output"
for build in first second; do
    start=$(date +%s)
    timeout 400 "$source_dir/tools/package" "$output/$build" || { echo "FAIL: the $build build failed"; exit 1; }
    echo "$build build: $(($(date +%s) - start)) s"
done

failures=0
first=$(cd "$output/first" && ls)
second=$(cd "$output/second" && ls)
[ "$first" = "$second" ] || { echo "FAIL: the builds wrote different files: $first / $second"; exit 1; }
record=matrices5x5_1.0_amd64
for file in $record.buildinfo $record.changes; do
    [ -f "$output/first/$file" ] || { echo "FAIL: no $file beside the packages"; exit 1; }
done

# The SHA-256 sums a .buildinfo or .changes lists, as "sum  file" lines for
# sha256sum --check, run in the folder of the file.
listed_sums() { sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\1  \2/p' "$1"; }
for build in first second; do
    for file in $record.buildinfo $record.changes; do
        sums=$(listed_sums "$output/$build/$file")
        [ -n "$sums" ] || { echo "FAIL: $build/$file lists no checksum"; failures=$((failures + 1)); continue; }
        if (cd "$output/$build" && sha256sum --quiet --check <<<"$sums"); then
            echo "ok $build/$file: its checksums are those of $(grep -c . <<<"$sums") files beside it"
        else
            echo "FAIL $build/$file: a checksum it lists is not that of the file beside it"
            failures=$((failures + 1))
        fi
    done
    # The .changes names every file of the build.
    for file in $(cd "$output/$build" && ls -- *.deb) $record.buildinfo; do
        grep -q "  $file\$" <<<"$(listed_sums "$output/$build/$record.changes")" ||
            { echo "FAIL $build/$record.changes does not list $file"; failures=$((failures + 1)); }
    done
done
if diff <(grep -v '^Build-Date:' "$output/first/$record.buildinfo") \
    <(grep -v '^Build-Date:' "$output/second/$record.buildinfo"); then
    echo "ok $record.buildinfo: both builds record the same, but for the date"
else
    echo "FAIL $record.buildinfo: the builds record different build environments"
    failures=$((failures + 1))
fi
for deb in $(cd "$output/first" && ls -- *.deb); do
    if cmp "$output/first/$deb" "$output/second/$deb"; then
        echo "ok $deb: both builds the same $(stat -c %s "$output/first/$deb") bytes"
    else
        echo "FAIL $deb differs between the two builds"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
