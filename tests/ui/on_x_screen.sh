#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A widget test run on a virtual X screen through the toolkit's X11 platform,
# with that platform's keys, clipboards and fonts, instead of the offscreen
# one the widget tests use; the test's arguments follow its path.
#   on_x_screen.sh TEST [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/../../packaging/tests/harness.sh"

test_program=$(realpath "$1")
shift

start_virtual_screen 1280x800 "$work" || fail "no virtual screen within 10 s"
mkdir -m 700 "$work/runtime"
env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$test_program" "$@"
