#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tests/process/no_display.sh PROGRAM
#
# Starts the real program as a user's shell would, with the toolkit left to
# choose its platform (the X11 one here): without DISPLAY, and with displays
# that do not answer (a local display number and a TCP display on loopback
# that nothing serves, a server that takes the connection and never answers,
# a display named by the toolkit's -display option). Each start must print
# one French line naming the display tried on standard error, nothing on
# standard output, and end with status 1, not with a signal.
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
source "$(dirname "$0")/../../tools/virtual-screen.sh"
virtual_screen_pid=
trap '[ -z "$virtual_screen_pid" ] || kill -CONT "$virtual_screen_pid" 2>/dev/null; [ -z "$virtual_screen_pid" ] || kill "$virtual_screen_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# A display number that no server on this machine listens on.
free_display_number()
{
  local n
  for n in $(seq 4000 4099); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return; }
  done
  echo "no free display number" >&2
  exit 1
}
number=$(free_display_number)

# check CASE EXPECTED [ENVIRONMENT...] [-- ARGUMENT...]
check()
{
  local case=$1 expected=$2
  shift 2
  local environment=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do environment+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  local status
  (cd "$work" && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "${environment[@]}" \
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null)
  status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$expected" ]; then
    echo "FAIL $case: status $status, $lines line(s) on standard error:"
    cat "$work/err"
    echo "expected status 1 and: $expected"
    failures=$((failures + 1))
  else
    echo "PASS $case"
  fi
  if ls "$work"/core* >/dev/null 2>&1; then
    echo "FAIL $case: a core file was written"
    failures=$((failures + 1))
  fi
}

check "no DISPLAY" \
  "matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie." \
  -u DISPLAY
check "local display :$number" \
  "matrices : impossible d'ouvrir l'affichage « :$number »." \
  DISPLAY=":$number"
check "TCP display 127.0.0.1:$number" \
  "matrices : impossible d'ouvrir l'affichage « 127.0.0.1:$number »." \
  DISPLAY="127.0.0.1:$number"
check "the toolkit's -display :$number" \
  "matrices : impossible d'ouvrir l'affichage « :$number »." \
  DISPLAY=":0" -- -display ":$number"

# A server stopped by a signal: the kernel still takes connections on its
# socket, but nothing answers them.
start_virtual_screen 640x480 "$work" || { echo "FAIL: no virtual screen"; exit 1; }
kill -STOP "$virtual_screen_pid"
check "stopped server $DISPLAY" \
  "matrices : impossible d'ouvrir l'affichage « $DISPLAY »." \
  DISPLAY="$DISPLAY"

echo "$((5 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
