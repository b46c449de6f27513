#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual screen, with the X clipboard filled and read by
# xclip: a spreadsheet block pasted with Ctrl+V, an Octave block pasted with
# the middle button from the selection, the keypad's decimal key, Ctrl+Z on a
# button after "Reset de M", and Ctrl+Shift+C read back as text and as an
# HTML table; then a table of pastes (the list, NumPy and LaTeX forms, a block
# that does not fit, a block into grid R), of the copies of "Copier la matrice
# comme" and of a copy pasted back into the other grid. The separator is the
# comma of a French locale. Every wait is bounded, and the program and the
# screen are ended whatever happens.
#   real_clipboard.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../packaging/tests/harness.sh"

program=$(realpath "$1")

start_virtual_screen 1280x800 "$work" || fail "no virtual screen within 10 s"
mkdir -m 700 "$work/runtime"
env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_NUMERIC=fr_FR.UTF-8 XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" \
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
    printf '%s' "$2" >"$work/offered"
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
# expect_grid reads the copy its own keys make, never an earlier one. Only
# while no paste of the clipboard is on its way to the program.
forget_copy() { offer clipboard 'not a copy of grid M'; }
# What the clipboard holds in the given type.
clipboard() { timeout 5 xclip -selection clipboard -o -t "$1" 2>>"$work/xclip.log" || true; }
# Points at the middle of a control, given by its place in the window. The
# pointer stays where it is when it is there already: xdotool would wait for
# a move that never comes.
pointed=
point() {
    [ "$pointed" = "$1 $2" ] && return
    xdotool mousemove --sync --window "$window" "$1" "$2"
    pointed="$1 $2"
}
# Points at the middle of a cell: a11 to a55 (grid M), b11 to b55 (N), R11 to
# R55 (the results).
point_cell() {
    local row=${1:1:1} column=${1:2:1}
    case ${1:0:1} in
    a) point $((64 * column)) $((248 + 32 * row)) ;;
    b) point $((384 + 64 * column)) $((248 + 32 * row)) ;;
    R) point $((352 + 64 * column)) $((513 + 32 * row)) ;;
    esac
}
# The grid of the cell, copied by Ctrl+Shift+C from that cell, holds the
# texts. The program has made that copy once the clipboard's holder has
# ended: the program answers the keys in the order they came, so the copy
# shows every earlier key and click.
expect_grid() {
    local seen
    point_cell "$1"
    xdotool click 1 key ctrl+shift+c
    wait "${holder[clipboard]}" || fail "the program did not take the clipboard over ($3)"
    seen=$(clipboard UTF8_STRING)
    [ "$seen" = "$2" ] || fail "the grid of $1 holds $(printf '%q' "$seen"), not $(printf '%q' "$2") ($3)"
}
# How many windows of the program are shown reaches at least, or stays
# under, the given number within 10 s.
windows_shown() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
wait_windows() {
    local attempt
    for attempt in $(seq 100); do
        [ "$(windows_shown)" "$1" "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# a11 has the focus after start-up: a block from a spreadsheet, CRLF lines.
offer clipboard $'1,5\t-2\r\n3\t4\r\n'
xdotool key ctrl+v
expect_grid a11 $'1,5\t-2\t0\t0\t0\n3\t4\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0' "Ctrl+V of a block"

# The middle button pastes the selection into the cell under the mouse, a34.
forget_copy
offer primary '[7.25 8]'
point_cell a34
xdotool click 2
# The keypad's decimal key, in a55 emptied first.
point_cell a55
xdotool click 1 key ctrl+a BackSpace 9 KP_Decimal 5
after=$'1,5\t-2\t0\t0\t0\n3\t4\t0\t0\t0\n0\t0\t0\t7,25\t8\n0\t0\t0\t0\t0\n0\t0\t0\t0\t9,5'
expect_grid a11 "$after" "the middle button on a34 and the keypad in a55"

# "Reset de M" by the mouse, then Ctrl+Z while the button has the focus.
forget_copy
point 872 368
xdotool click 1 key ctrl+z
expect_grid a11 "$after" "Ctrl+Z after Reset de M"
html=$(clipboard text/html)
grep -q '<tr><td>1,5</td><td>-2</td><td>0</td><td>0</td><td>0</td></tr>' <<<"$html" ||
    fail "the HTML table holds: $html"

# The window's menu, from the background: its second item is now
# "Rétablir « Reset de M »", under "Annuler « Coller le bloc »". The keys go
# to the menu once it is shown, as a second window of the program.
forget_copy
point 5 700
xdotool click 3
wait_windows -ge 2 || fail "the window's menu did not show within 10 s"
xdotool key Down Down Return
expect_grid a11 $'0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0' \
    "Rétablir from the window's menu"

# The texts the cells hold from here on: grids M and N all 0, the results
# empty; every paste below changes them.
declare -A texts
for cell in {a,b}{1..5}{1..5}; do texts[$cell]=0; done
for cell in R{1..5}{1..5}; do texts[$cell]=; done
# The five lines of tab-separated texts of the grid of a cell, as a copy of
# it gives them.
grid_texts() {
    local i j line
    for i in {1..5}; do
        line=${texts[${1:0:1}${i}1]}
        for j in {2..5}; do line+=$'\t'${texts[${1:0:1}$i$j]}; done
        printf '%s\n' "$line"
    done
}
# seen: the clipboard's text once the given entry of "Copier la matrice
# comme" has run from the editing menu of a cell, reached by the keys: the
# last entry of the menu is that submenu, its first entry the first notation.
notations=("Octave / MATLAB" "Python (NumPy)" "LaTeX")
copy_as() {
    local entry=0 keys=(Up Right)
    while [ "${notations[$entry]}" != "$2" ]; do
        entry=$((entry + 1))
        keys+=(Down)
    done
    forget_copy
    point_cell "$1"
    xdotool click 3
    wait_windows -ge 2 || fail "the editing menu of $1 did not show within 10 s"
    xdotool key "${keys[@]}" Return
    wait "${holder[clipboard]}" || fail "the program did not take the clipboard over ($2 from $1)"
    seen=$(clipboard UTF8_STRING)
}

# One row a case: KIND|CELL|GIVEN|EXPECTED, the texts written as printf %b
# reads them (\t a tab, \n a line end, \\ one backslash).
#   paste   GIVEN pasted by Ctrl+V into CELL: the cells of EXPECTED (CELL=TEXT,
#           blank-separated) change, no other.
#   refused GIVEN pasted by Ctrl+V into CELL: an error box that says
#           EXPECTED, closed by its button; no cell changes.
#   copy    the copy of CELL's grid as GIVEN reads EXPECTED.
#   back    the copy of CELL's grid as GIVEN, as xclip read it, pasted by
#           Ctrl+V into EXPECTED, the first cell of the other grid, gives
#           that grid the same texts.
# Two copies in a row right-click different cells: a second right click at
# the same place soon after the first comes as a double click, which opens
# no menu.
cases=(
    'paste|a12|[[1.5, -2], [3, 4.75]]|a12=1,5 a13=-2 a22=3 a23=4,75'
    'paste|b44|array([[1., 2.],\n       [3., 4.]])|b44=1, b45=2, b54=3, b55=4,'
    'paste|a34|\\begin{pmatrix} 0.5 & 1 \\times 10^{-3} \\\\ -7 & 8.25 \\end{pmatrix}|a34=0,5 a35=1E-3 a44=-7 a45=8,25'
    'refused|a44|1\t2\n3\t4\n5\t6|Le bloc collé (3 lignes, 2 colonnes) ne tient pas dans la matrice à partir de a44.'
    'paste|R23|[[1,2],[3,4]]|R23=[[1,2],[3,4]]'
    'copy|a51|Octave / MATLAB|[0, 1.5, -2, 0, 0; 0, 3, 4.75, 0, 0; 0, 0, 0, 0.5, 1E-3; 0, 0, 0, -7, 8.25; 0, 0, 0, 0, 0]'
    'copy|a52|Python (NumPy)|np.array([[0, 1.5, -2, 0, 0],\n          [0, 3, 4.75, 0, 0],\n          [0, 0, 0, 0.5, 1E-3],\n          [0, 0, 0, -7, 8.25],\n          [0, 0, 0, 0, 0]], dtype=float)'
    'copy|a53|LaTeX|\\begin{pmatrix}\n0 & 1.5 & -2 & 0 & 0 \\\\\n0 & 3 & 4.75 & 0 & 0 \\\\\n0 & 0 & 0 & 0.5 & 1 \\times 10^{-3} \\\\\n0 & 0 & 0 & -7 & 8.25 \\\\\n0 & 0 & 0 & 0 & 0\n\\end{pmatrix}'
    'back|a54|LaTeX|b11'
)
for row in "${cases[@]}"; do
    IFS='|' read -r kind cell given expected <<<"$row"
    printf -v given '%b' "$given"
    printf -v expected '%b' "$expected"
    case $kind in
    paste)
        offer clipboard "$given"
        point_cell "$cell"
        xdotool click 1 key ctrl+v
        read -ra changes <<<"$expected"
        for change in "${changes[@]}"; do texts[${change%%=*}]=${change#*=}; done
        expect_grid "$cell" "$(grid_texts "$cell")" "$row"
        ;;
    refused)
        offer clipboard "$given"
        point_cell "$cell"
        xdotool click 1 key ctrl+v
        wait_windows -ge 2 || fail "no error box within 10 s ($row)"
        # Ctrl+C copies the text of the box.
        xdotool key ctrl+c
        wait "${holder[clipboard]}" || fail "the error box did not take the clipboard over ($row)"
        seen=$(clipboard UTF8_STRING)
        grep -qxF "$expected" <<<"$seen" || fail "the error box says $(printf '%q' "$seen") ($row)"
        xdotool key Return
        wait_windows -lt 2 || fail "the error box did not close within 10 s ($row)"
        forget_copy
        expect_grid "$cell" "$(grid_texts "$cell")" "$row"
        ;;
    copy)
        copy_as "$cell" "$given"
        [ "$seen" = "$expected" ] || fail "the copy holds $(printf '%q' "$seen") ($row)"
        ;;
    back)
        copy_as "$cell" "$given"
        offer clipboard "$seen"
        point_cell "$expected"
        xdotool click 1 key ctrl+v
        for copied in {1..5}{1..5}; do texts[${expected:0:1}$copied]=${texts[${cell:0:1}$copied]}; done
        expect_grid "$expected" "$(grid_texts "$expected")" "$row"
        ;;
    esac
done
echo "real clipboard: block pastes, keypad, undo, redo, copies and the table of forms as expected"
