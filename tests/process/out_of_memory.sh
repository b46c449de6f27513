#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/process/out_of_memory.sh PROGRAM
#
# PROGRAM runs out of memory while handling an event outside any command: it
# must print one French line on standard error and end with status 1, not
# with an abort.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
err=$work/err
mkdir -m 700 "$work/runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime timeout 20 "$1" 2>"$err" </dev/null
status=$?
expected="matrices : mémoire insuffisante, le programme s'arrête."
if [ "$status" -eq 1 ] && [ "$(cat "$err")" = "$expected" ]; then
  echo "1 passed, 0 failed"
  exit 0
fi
echo "status $status, standard error:"
cat "$err"
echo "expected status 1 and: $expected"
echo "0 passed, 1 failed"
exit 1
