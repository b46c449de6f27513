#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a program runs for a screen reader: on a virtual screen of
# its own, with a session bus of its own and the assistive technologies' bus
# started on it, so that the toolkit's accessibility is active. The screen and
# the buses end with the command.
#   accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${MATRICES_ACCESSIBILITY_BUS:-}" ]; then
    export MATRICES_ACCESSIBILITY_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/../../tools/virtual-screen.sh"

work=$(mktemp -d)
virtual_screen_pid=
cleanup() {
    if [ -n "$virtual_screen_pid" ]; then kill "$virtual_screen_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

start_virtual_screen 1280x1024 "$work" || { echo "FAIL: no virtual screen within 10 s"; exit 1; }
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The toolkit turns its accessibility on only once that bus is there.
timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
"$@"
