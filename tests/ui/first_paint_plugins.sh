#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual screen: its start-up and first paint (the
# window's icon, the group boxes' frames) load no image-format plugin, which
# the toolkit would load, all of them, to find out who reads a picture.
#   first_paint_plugins.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../packaging/tests/harness.sh"

program=$(realpath "$1")

start_virtual_screen 1280x800 "$work" || fail "no virtual screen within 10 s"
mkdir -m 700 "$work/runtime"
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" 2>>"$work/xdotool.log" |
    head -n1) || true
[ -n "$window" ] || fail "no window within 20 s"
# Long enough for the window to have drawn itself.
sleep 1
kill -0 "$program_pid" || fail "the program ended"
if grep -q '/imageformats/' "/proc/$program_pid/maps"; then
    fail "image-format plugins loaded: $(grep -o '[^/]*/imageformats/[^ ]*' "/proc/$program_pid/maps" | sort -u | tr '\n' ' ')"
fi
echo "no image-format plugin loaded"
