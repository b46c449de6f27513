#!/usr/bin/env bash
# Checks that every rendering of the icon in the theme is the window's own
# picture enlarged by a whole factor, pixel for pixel and transparency
# included, at the size its folder names.
#   theme_icons.sh PICTURE.xpm THEME_DIR ICON_NAME SIZE...
set -euo pipefail

picture=$1 theme=$2 name=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The number of pixels that differ between two pictures of the same size, in
# colour (both laid on one backdrop) and in transparency.
differing_pixels() {
    local colour alpha
    convert "$1" -background '#0A141E' -flatten "$work/colour1.png"
    convert "$2" -background '#0A141E' -flatten "$work/colour2.png"
    convert "$1" -alpha extract "$work/alpha1.png"
    convert "$2" -alpha extract "$work/alpha2.png"
    colour=$(compare -metric AE "$work/colour1.png" "$work/colour2.png" null: 2>&1) || true
    alpha=$(compare -metric AE "$work/alpha1.png" "$work/alpha2.png" null: 2>&1) || true
    echo "$colour $alpha"
}

read -r width height < <(identify -format '%w %h\n' "$picture")
failures=0
for size in "$@"; do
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
    if [ "$width" -ne "$height" ] || [ $((size % width)) -ne 0 ]; then
        echo "FAIL ${size}x${size}: not the ${width}x${height} picture enlarged by a whole factor"
        failures=$((failures + 1))
        continue
    fi
    convert "$picture" -sample $((size / width * 100))% "$work/expected.png"
    differences=$(differing_pixels "$work/expected.png" "$icon")
    if [ "$differences" != "0 0" ]; then
        echo "FAIL ${size}x${size}: pixels differing from the picture (colour, transparency): $differences"
        failures=$((failures + 1))
        continue
    fi
    echo "ok ${size}x${size}"
done
[ "$failures" -eq 0 ]
