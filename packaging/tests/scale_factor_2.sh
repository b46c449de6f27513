#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual screen at scale factors 1 and 2, keeps a
# picture of the window at each, and checks that at 2 the window is twice as
# large and, reduced by half, shows the same picture as at 1: every control
# in proportion, nothing moved. The pictures stay in OUTPUT_DIR to be looked
# at. Every wait is bounded, and the program and the screen are ended
# whatever happens.
#   scale_factor_2.sh PROGRAM OUTPUT_DIR
set -euo pipefail
source "$(dirname "$0")/harness.sh"

program=$(realpath "$1")
output=$2
width=970 height=718
# Root-mean-square difference, normalised to 0..1, between the picture at 1
# and the one at 2 reduced by half. Anti-aliased edges and frame lines keep
# it near 0.04; the whole layout moved by a single pixel already gives 0.11.
most_difference=0.07

mkdir -p "$output"

# The screen holds the window at scale 2 whole, at its place (374,18).
start_virtual_screen 2400x1600 "$work" || fail "no virtual screen within 10 s"
mkdir -m 700 "$work/runtime"

# Starts the program at the scale factor, checks the window's size, writes its
# picture and ends the program.
capture() {
    local scale=$1 picture=$2 window size
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state-$scale" \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program-$scale.log" 2>&1 &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>>"$work/xdotool.log" |
        head -n1) || true
    [ -n "$window" ] || fail "no window at scale $scale within 20 s"
    sleep 0.5
    size=$(timeout 10 xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
    [ "$size" = "$((width * scale))x$((height * scale))" ] ||
        fail "at scale $scale the window is $size, not $((width * scale))x$((height * scale))"
    timeout 20 import -window "$window" "$picture" 2>>"$work/import.log" || fail "no picture at scale $scale"
    kill "$program_pid"
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program at scale $scale did not end"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

capture 1 "$output/window-scale-1.png"
capture 2 "$output/window-scale-2.png"

convert "$output/window-scale-2.png" -filter box -resize 50% "$work/reduced.png"
difference=$(compare -metric RMSE "$work/reduced.png" "$output/window-scale-1.png" null: 2>&1 |
    sed -n 's/.*(\(.*\))$/\1/p') || true
[ -n "$difference" ] || fail "the pictures could not be compared"
echo "difference between the pictures at 1 and at 2 reduced by half: $difference (at most $most_difference)"
awk -v d="$difference" -v most="$most_difference" 'BEGIN { exit !(d <= most) }' ||
    fail "the window at scale 2 does not show the same picture as at scale 1"
echo "pictures in $output"
