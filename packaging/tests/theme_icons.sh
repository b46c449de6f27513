#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the icon's renderings for the desktop's icon theme: one PNG at each
# size the theme expects, of that size, and opaque throughout, so that it
# shows the same on a light and on a dark panel (laid on white and on black,
# not one pixel differs).
#   theme_icons.sh THEME_DIR ICON_NAME
set -euo pipefail

theme=$1 name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
for size in 16 22 24 32 48 64 128 256; do
    icon=$theme/${size}x${size}/apps/$name.png
    if [ ! -f "$icon" ]; then
        echo "FAIL ${size}x${size}: no icon at $icon"
        failures=$((failures + 1))
        continue
    fi
    actual=$(identify -format '%m %w %h' "$icon")
    if [ "$actual" != "PNG $size $size" ]; then
        echo "FAIL ${size}x${size}: $icon is $actual"
        failures=$((failures + 1))
        continue
    fi
    convert "$icon" -background white -flatten "$work/light.png"
    convert "$icon" -background black -flatten "$work/dark.png"
    differing=$(compare -metric AE "$work/light.png" "$work/dark.png" null: 2>&1) || true
    if [ "$differing" != 0 ]; then
        echo "FAIL ${size}x${size}: $differing pixels differ between a light and a dark panel"
        failures=$((failures + 1))
        continue
    fi
    echo "ok ${size}x${size}"
done
[ "$failures" -eq 0 ]
