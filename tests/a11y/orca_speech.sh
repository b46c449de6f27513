#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with a real screen reader: Orca runs on the program's
# virtual screen, with no speech synthesizer, so that what it would say is
# only written to its debug log. The user's steps (real keys and clicks) and
# what Orca must say after each come from a table (orca_steps.txt); each step
# waits for its words, at most 20 s, so that the run goes at Orca's pace.
#   orca_speech.sh PROGRAM
set -euo pipefail
if [ -z "${MATRICES_ORCA_BUS:-}" ]; then
    export MATRICES_ORCA_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/../../packaging/tests/harness.sh"
program=$(realpath "$1")
orca_pid=
trap 'if [ -n "$orca_pid" ]; then kill "$orca_pid" 2>/dev/null || true; fi; cleanup' EXIT

start_virtual_screen 1280x1024 "$work" || fail "no virtual screen within 10 s"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
log="$work/orca-debug.txt"
# Orca's own place for a user's code: its log is written a line at a time,
# so that each word it says can be read as soon as it is said.
mkdir "$work/orca"
printf '%s\n' 'import orca.debug' 'orca.debug.debugFile.reconfigure(line_buffering=True)' \
    >"$work/orca/orca-customizations.py"
# No speech synthesizer answers at that address, and none is started for it.
# Orca speaks its own words (roles, states) in English whatever the locale.
SPEECHD_ADDRESS="unix_socket:$work/no-speech" LC_ALL=C.UTF-8 LANGUAGE= \
    orca --replace --disable braille --user-prefs "$work/orca" --debug-file "$log" >"$work/orca.log" 2>&1 &
orca_pid=$!

# The line of Orca's log after which the next words are looked for.
seen_up_to=0
# Whether Orca says the words after what was seen so far within ATTEMPTS
# tenths of a second; what it said up to them counts as seen.
heard() {
    local words=$1 attempts=$2 attempt found
    for attempt in $(seq "$attempts"); do
        found=$(tail -n "+$((seen_up_to + 1))" "$log" 2>/dev/null | grep -n -F -- "$words" |
            grep -F -m1 -- "SPEECH OUTPUT: '" | cut -d: -f1) || true
        if [ -n "$found" ]; then
            seen_up_to=$((seen_up_to + found))
            return 0
        fi
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended before saying \"$words\""
        sleep 0.1
    done
    return 1
}

# Waits until Orca has said the words after what was seen so far.
expect_spoken() {
    local words=$1
    heard "$words" 200 && return 0
    echo "--- what Orca said after the last words heard"
    tail -n "+$((seen_up_to + 1))" "$log" | grep -F "SPEECH OUTPUT: '" | sed "s/.*SPEECH OUTPUT: '//" | tail -n 20 || true
    fail "Orca did not say \"$words\" within 20 s"
}

window=
while IFS=$'\t' read -r action words; do
    case $action in
    '#'* | '') continue ;;
    start)
        # Orca starts slowly on a loaded machine: the program waits for it.
        for attempt in $(seq 600); do grep -q "Startup complete" "$log" 2>/dev/null && break; sleep 0.1; done
        grep -q "Startup complete" "$log" || fail "Orca did not start within 60 s"
        # The program joins the accessibility bus whenever it starts, as it
        # does once a screen reader has said it listens.
        env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "$program" \
            >"$work/program.log" 2>&1 &
        program_pid=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>>"$work/xdotool.log" |
            head -n1) || true
        [ -n "$window" ] || fail "no window within 20 s"
        timeout 10 xdotool windowfocus --sync "$window" 2>>"$work/xdotool.log" || fail "the window took no focus"
        # A program that is slow to start (a sanitized build, a loaded
        # machine) may tell of its first focus before it has joined the
        # accessibility bus: Orca hears none. The focus then goes to the
        # next field and back, which Orca hears once the program has joined.
        # The words are looked for again below.
        before=$seen_up_to
        for attempt in 1 2 3; do
            heard "$words" 50 && break
            xdotool key --delay 300 Tab shift+Tab
        done
        seen_up_to=$before
        ;;
    key\ *) xdotool key --delay 100 ${action#key } ;;
    type\ *) xdotool type --delay 100 "${action#type }" ;;
    click\ *) xdotool mousemove --sync --window "$window" ${action#click } click 1 ;;
    -) ;;
    *) fail "no such action: $action" ;;
    esac
    expect_spoken "$words"
done <"$here/orca_steps.txt"
echo "Orca said every step's words"
