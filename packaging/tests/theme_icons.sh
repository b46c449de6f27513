#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the icon's renderings for the desktop's icon theme: one PNG at each
# size the theme expects, of that size, and opaque throughout, so that it
# shows the same on a light and on a dark panel (laid on white and on black,
# not one pixel differs); sharp, of flat colours only, as a drawing on that
# size's pixel grid gives (a drawing scaled off its grid blurs every edge
# into many more colours); and with a border that stands out on a white
# panel and on a dark grey one (a contrast of at least 3 to 1 at each corner
# and in the middle of each side).
#   theme_icons.sh THEME_DIR ICON_NAME
set -euo pipefail

theme=$1 name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

most_colours=8
least_contrast=3

# The contrast ratio of a colour given as red, green and blue from 0 to 1
# with another given as a relative luminance.
contrast() {
    awk -v r="$1" -v g="$2" -v b="$3" -v other="$4" 'function linear(c) {
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
        BEGIN {
            l = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)
            printf "%.2f\n", (l > other ? (l + 0.05) / (other + 0.05) : (other + 0.05) / (l + 0.05))
        }'
}
white=1 dark_grey=0.0262  # #ffffff, #2d2d2d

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
    colours=$(identify -format '%k' "$icon")
    if [ "$colours" -gt "$most_colours" ]; then
        echo "FAIL ${size}x${size}: $colours colours, more than $most_colours: its edges are blurred"
        failures=$((failures + 1))
        continue
    fi
    last=$((size - 1)) middle=$((size / 2)) weakest=
    for point in 0,0 $last,0 0,$last $last,$last $middle,0 $middle,$last 0,$middle $last,$middle; do
        read -r r g b <<<"$(convert "$icon" -format "%[fx:p{$point}.r] %[fx:p{$point}.g] %[fx:p{$point}.b]" info:)"
        for panel in $white $dark_grey; do
            ratio=$(contrast "$r" "$g" "$b" "$panel")
            if [ -z "$weakest" ] || awk -v a="$ratio" -v b="$weakest" 'BEGIN { exit !(a < b) }'; then
                weakest=$ratio
            fi
        done
    done
    if awk -v a="$weakest" -v b="$least_contrast" 'BEGIN { exit !(a < b) }'; then
        echo "FAIL ${size}x${size}: its border contrasts $weakest to 1 with a panel, less than $least_contrast"
        failures=$((failures + 1))
        continue
    fi
    echo "ok ${size}x${size}: $colours colours, its border at least $weakest to 1 on a white and a dark grey panel"
done
[ "$failures" -eq 0 ]
