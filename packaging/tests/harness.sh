# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests and the installed package's own tests
# (debian/tests): a work folder, and the program and virtual screen a test
# starts (program_pid, virtual_screen_pid), all ended on exit whatever
# happens; fail prints its reason and every log in the work folder. Then the
# steps of starting the program on the virtual screen and closing it with
# "Fin".
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/virtual-screen.sh"

work=$(mktemp -d)
program_pid=
virtual_screen_pid=
cleanup() {
    if [ -n "$program_pid" ]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
    if [ -n "$virtual_screen_pid" ]; then kill "$virtual_screen_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The places of the window and its controls, as the tool built with the
# tests prints them from the window table: read_places TOOL reads them, then
# centre_of NAME prints the middle of a control and size_of NAME its size,
# "X Y" and "WIDTH HEIGHT" in pixels of the window's inside.
declare -A places
read_places() {
    local name place
    while read -r name place; do places[$name]=$place; done < <("$1")
    [ -n "${places[Form1]:-}" ] || fail "no places from $1"
}
centre_of() {
    local left top width height
    read -r left top width height <<<"${places[$1]:?no place of $1}"
    echo "$((left + width / 2)) $((top + height / 2))"
}
size_of() {
    local left top width height
    read -r left top width height <<<"${places[$1]:?no place of $1}"
    echo "$width $height"
}

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
    done
    exit 1
}

# start_program PROGRAM [VARIABLE=VALUE...]: starts PROGRAM on the virtual
# screen with those variables, and sets program_pid and window, the window
# it shows within 20 s.
start_program() {
    local program=$1
    shift
    mkdir -p -m 700 "$work/runtime"
    env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$@" \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>>"$work/xdotool.log" |
        head -n1) || true
    [ -n "$window" ] || fail "no window of the program within 20 s"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended as soon as its window showed"
}

# close_with_fin: clicks the centre of "Fin" in the window, from the places
# read_places has read, and expects the program to end with status 0 within
# 5 s.
close_with_fin() {
    local status=0 x y
    read -r x y <<<"$(centre_of Fin)"
    # Let the window draw and take input before the click.
    sleep 0.5
    timeout 10 xdotool mousemove --window "$window" "$x" "$y" click 1 \
        2>>"$work/xdotool.log" || fail "xdotool could not click Fin"
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program still runs 5 s after the click on Fin"
    wait "$program_pid" || status=$?
    program_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
