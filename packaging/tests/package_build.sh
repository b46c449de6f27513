#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package twice with tools/package, each time from a fresh
# copy of the tree in a folder of its own, into OUTPUT_DIR/first and
# OUTPUT_DIR/second, and checks that the two builds wrote the same files,
# byte for byte.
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
for deb in $first; do
    if cmp "$output/first/$deb" "$output/second/$deb"; then
        echo "ok $deb: both builds the same $(stat -c %s "$output/first/$deb") bytes"
    else
        echo "FAIL $deb differs between the two builds"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
