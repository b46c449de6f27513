#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual screen, with the X clipboard filled and read by
# xclip: a spreadsheet block pasted with Ctrl+V, an Octave block pasted with
# the middle button from the selection, the keypad's decimal key, Ctrl+Z on a
# button after "Reset de M", and Ctrl+Shift+C read back as text and as an
# HTML table. The separator is the comma of a French locale. Every wait is
# bounded, and the program and the screen are ended whatever happens.
#   real_clipboard.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../packaging/tests/harness.sh"

program=$(realpath "$1")

start_virtual_screen 1280x800 "$work" || fail "no virtual screen within 10 s"
mkdir -m 700 "$work/runtime"
env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_NUMERIC=fr_FR.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>>"$work/xdotool.log" |
    head -n1) || true
[ -n "$window" ] || fail "no window within 20 s"
timeout 10 xdotool windowfocus --sync "$window" 2>>"$work/xdotool.log" || fail "the window took no focus"

# Fills a selection (clipboard or primary) and returns once the selection
# serves the text, so that nothing the program does next can come before it.
# xclip serves it until the program takes the selection over or the screen
# ends; holder[SELECTION] is that xclip, which ends when the program takes over.
declare -A holder
offer() {
    local attempt
    printf '%b' "$2" >"$work/offered"
    timeout 60 xclip -quiet -selection "$1" -loops 0 "$work/offered" 2>>"$work/xclip.log" &
    holder[$1]=$!
    for attempt in $(seq 100); do
        timeout 5 xclip -selection "$1" -o >"$work/served" 2>/dev/null &&
            cmp -s "$work/offered" "$work/served" && return 0
        sleep 0.1
    done
    fail "the $1 selection did not serve the offered text within 10 s"
}
# Puts a text no grid copy has in the clipboard, so that the next
# expect_grid_m reads the copy its own keys make, never an earlier one. Only
# while no paste of the clipboard is on its way to the program.
forget_copy() { offer clipboard 'not a copy of grid M'; }
# What the clipboard holds in the given type.
clipboard() { timeout 5 xclip -selection clipboard -o -t "$1" 2>>"$work/xclip.log" || true; }
# Points at the middle of a control, given by its place in the window.
point() { xdotool mousemove --sync --window "$window" "$1" "$2"; }
# Grid M, copied by Ctrl+Shift+C from a11, holds the texts. The program has
# made that copy once the clipboard's holder has ended: the program answers
# the keys in the order they came, so the copy shows every earlier key and
# click.
expect_grid_m() {
    local expected seen
    expected=$(printf '%b' "$1")
    point 64 280
    xdotool click 1 key ctrl+shift+c
    wait "${holder[clipboard]}" || fail "the program did not take the clipboard over ($2)"
    seen=$(clipboard UTF8_STRING)
    [ "$seen" = "$expected" ] || fail "grid M holds $(printf '%q' "$seen"), not $(printf '%q' "$expected") ($2)"
}

# a11 has the focus after start-up: a block from a spreadsheet, CRLF lines.
offer clipboard '1,5\t-2\r\n3\t4\r\n'
xdotool key ctrl+v
expect_grid_m '1,5\t-2\t0\t0\t0\n3\t4\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0' "Ctrl+V of a block"

# The middle button pastes the selection into the cell under the mouse, a34.
forget_copy
offer primary '[7.25 8]'
point 256 344
xdotool click 2
# The keypad's decimal key, in a55 emptied first.
point 320 408
xdotool click 1 key ctrl+a BackSpace 9 KP_Decimal 5
after='1,5\t-2\t0\t0\t0\n3\t4\t0\t0\t0\n0\t0\t0\t7,25\t8\n0\t0\t0\t0\t0\n0\t0\t0\t0\t9,5'
expect_grid_m "$after" "the middle button on a34 and the keypad in a55"

# "Reset de M" by the mouse, then Ctrl+Z while the button has the focus.
forget_copy
point 872 368
xdotool click 1 key ctrl+z
expect_grid_m "$after" "Ctrl+Z after Reset de M"
html=$(clipboard text/html)
grep -q '<tr><td>1,5</td><td>-2</td><td>0</td><td>0</td><td>0</td></tr>' <<<"$html" ||
    fail "the HTML table holds: $html"

# The window's menu, from the background: its second item is now
# "Rétablir « Reset de M »", under "Annuler « Coller le bloc »". The keys go
# to the menu once it is shown, as a second window of the program.
forget_copy
point 5 700
xdotool click 3
menu_shown() { [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -ge 2 ]; }
for attempt in $(seq 100); do
    menu_shown && break
    sleep 0.1
done
menu_shown || fail "the window's menu did not show within 10 s"
xdotool key Down Down Return
expect_grid_m '0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0' \
    "Rétablir from the window's menu"
echo "real clipboard: block pastes, keypad, undo, redo and copies as expected"
