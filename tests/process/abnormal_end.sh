#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual screen loses nothing when its display server
# dies: a number typed into a11 is kept in the state folder, readable by the
# user alone; the next start offers it back, and "Oui" brings it back; Ctrl+Q
# then removes it, and the start after that offers nothing. Every wait is
# bounded, and the program and the screen are ended whatever happens.
#   abnormal_end.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../packaging/tests/harness.sh"

program=$(realpath "$1")
kept=$work/state/matrices/worksheet
mkdir -m 700 "$work/runtime"

# Starts the program on a new screen; `windows` are its visible windows
# once the first one shows.
start() {
    start_virtual_screen 1280x800 "$work" || fail "no virtual screen within 10 s"
    env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_NUMERIC=fr_FR.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
        XDG_STATE_HOME="$work/state" DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" >/dev/null 2>>"$work/xdotool.log" ||
        fail "no window within 20 s"
}
windows() { xdotool search --onlyvisible --pid "$program_pid" 2>>"$work/xdotool.log" || true; }
main_window() { xdotool search --onlyvisible --pid "$program_pid" --name '^Calculs matriciels' | head -n1; }
# Waits up to ten seconds for a condition.
within_10s() {
    local attempt
    for attempt in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
kept_holds() { [ -f "$kept" ] && grep -aq -x "$1" "$kept"; }
a11_copied() {
    local window
    window=$(main_window)
    xdotool windowfocus --sync "$window" mousemove --sync --window "$window" 64 280 click 1 key ctrl+shift+c
    [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null | head -n1 | cut -f1)" = "$1" ]
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

start
window=$(main_window)
xdotool windowfocus --sync "$window" mousemove --sync --window "$window" 64 280 click 1 key ctrl+a type 12,5
within_10s kept_holds 12,5 || fail "a11 was not kept within 10 s"
[ "$(stat -c %a "$work/state/matrices" "$kept" | tr '\n' ' ')" = "700 600 " ] ||
    fail "kept with modes $(stat -c %a "$work/state/matrices" "$kept" | tr '\n' ' ')"

kill "$virtual_screen_pid"
within_10s ended || fail "the program outlived its display"
wait "$program_pid" && fail "the program ended normally without its display" || true
[ -f "$kept" ] || fail "the display's end removed what was kept"

start
within_10s test "$(windows | wc -l)" -ge 2 || fail "no offer to bring the worksheet back"
offer=$(windows | grep -v -x "$(main_window)" | head -n1)
xdotool windowfocus --sync "$offer" key Return
within_10s test "$(windows | wc -l)" -eq 1 || fail "the offer stayed open"
within_10s a11_copied 12,5 || fail "a11 did not come back"
xdotool key ctrl+q
within_10s ended || fail "Ctrl+Q did not end the program"
wait "$program_pid" || fail "Ctrl+Q ended the program with status $?"
[ ! -f "$kept" ] || fail "a normal end left the worksheet kept"
kill "$virtual_screen_pid"; wait "$virtual_screen_pid" 2>/dev/null || true

start
sleep 1
[ "$(windows | wc -l)" -eq 1 ] || fail "a start after a normal end offered something"
a11_copied 0 || fail "a11 does not start as 0"
echo "1 passed, 0 failed"
