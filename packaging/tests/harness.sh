# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests: a work folder, and the program and virtual
# screen a test starts (program_pid, virtual_screen_pid), all ended on exit
# whatever happens; fail prints its reason and every log in the work folder.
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
