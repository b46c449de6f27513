#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/process/big_paste.sh PROGRAM
#
# PROGRAM pastes 100 MB of lines into a cell with its address space limited
# to 1.5 GiB (its resident memory to 2 GiB under the address sanitizer): the
# window and the clipboard's text fit, a reading that keeps every value it
# reads does not.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# The address sanitizer maps far more address space than it uses: under it,
# its own limit on the resident memory stands for the address space's.
if ldd "$1" | grep -q libasan; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048"
else
    ulimit -v $((1536 * 1024))
fi
QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$work/runtime \
    timeout 60 "$1" </dev/null
