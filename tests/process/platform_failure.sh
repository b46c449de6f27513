#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/process/platform_failure.sh PROGRAM
#
# Starts the real program with a platform plugin that cannot be loaded, while
# a display that works is there (a virtual screen): through -platform, through
# QT_QPA_PLATFORM, and for the X11 platform named by the toolkit's option but
# a display that nothing serves. A platform that fails must be named in a
# French first line, followed by the toolkit's own diagnostic, which names it
# too; a display that cannot be opened keeps its one French line. Nothing on
# standard output, and status 1, not a signal, every time.
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
source "$(dirname "$0")/../../tools/virtual-screen.sh"
virtual_screen_pid=
trap '[ -z "$virtual_screen_pid" ] || kill "$virtual_screen_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0 passed=0

start_virtual_screen 640x480 "$work" || { echo "FAIL: no virtual screen"; exit 1; }
# A display number that no server on this machine listens on.
for unserved in $(seq 4000 4099); do
  [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ] || break
done
mkdir -m 700 "$work/runtime"

# check CASE FIRST_LINE DIAGNOSTIC [ENVIRONMENT...] [-- ARGUMENT...]: the
# error stream's first line is FIRST_LINE; the lines after it hold the text
# DIAGNOSTIC, or are none when it is empty.
check()
{
  local case=$1 first=$2 diagnostic=$3
  shift 3
  local environment=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  local status
  (cd "$work" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${environment[@]}" \
    XDG_RUNTIME_DIR="$work/runtime" timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null)
  status=$?
  local rest
  rest=$(tail -n +2 "$work/err")
  if [ "$status" -ne 1 ] || [ -s "$work/out" ] || [ "$(head -n1 "$work/err")" != "$first" ] ||
    { [ -z "$diagnostic" ] && [ -n "$rest" ]; } ||
    { [ -n "$diagnostic" ] && ! grep -qF -- "$diagnostic" <<<"$rest"; }; then
    echo "FAIL $case: status $status; standard error:"
    cat "$work/err"
    echo "expected status 1, the first line: $first"
    [ -z "$diagnostic" ] && echo "and nothing after it" || echo "and after it: $diagnostic"
    failures=$((failures + 1))
  else
    echo "PASS $case"
    passed=$((passed + 1))
  fi
}

check "-platform bogus on a working display" \
  "matrices : impossible de démarrer la plateforme graphique « bogus » ; diagnostic de Qt :" \
  'Could not find the Qt platform plugin "bogus"' \
  DISPLAY="$DISPLAY" -- -platform bogus
check "QT_QPA_PLATFORM=bogus-wayland on a working display" \
  "matrices : impossible de démarrer la plateforme graphique « bogus-wayland » ; diagnostic de Qt :" \
  'Qt platform plugin "bogus-wayland"' \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=bogus-wayland
check "--platform bogus without DISPLAY" \
  "matrices : impossible de démarrer la plateforme graphique « bogus » ; diagnostic de Qt :" \
  'Could not find the Qt platform plugin "bogus"' \
  -u DISPLAY -- --platform bogus
check "-platform xcb and a display nothing serves" \
  "matrices : impossible d'ouvrir l'affichage « :$unserved »." '' \
  DISPLAY=":$unserved" -- -platform xcb
# The option wins over the variable, as in the toolkit.
check "QT_QPA_PLATFORM=xcb and -platform bogus" \
  "matrices : impossible de démarrer la plateforme graphique « bogus » ; diagnostic de Qt :" \
  'Could not find the Qt platform plugin "bogus"' \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb -- -platform bogus

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
