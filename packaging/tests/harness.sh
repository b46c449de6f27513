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

fail() {
    echo "FAIL: $*"
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
    done
    exit 1
}
