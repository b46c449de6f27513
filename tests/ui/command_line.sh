#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's command line, run as a process without any display: --help
# and --version print on standard output and end with status 0; any other
# option or argument prints the reason and the usage on the error stream and
# ends with status 2. The toolkit's own options are left for the window, which
# opens as without them (here: fails to, for want of a display). With the X11 platform and no display, reaching the
# toolkit would abort, so these must answer before it.
#   command_line.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

usage='Utilisation : matrices [OPTION]
Ouvre la calculatrice de matrices carrées 5x5 de réels.

Options :
  -h, --help     affiche cette aide et s'"'"'arrête
  -v, --version  affiche la version et s'"'"'arrête'

# The text as it must be written: its lines, each ended by a line break;
# nothing at all for an empty text.
lines() { [ -z "$1" ] || printf '%s\n' "$1"; }

failures=0
# expect STATUS STDOUT STDERR ARGUMENT...: both streams byte for byte.
expect() {
    local status=$1 actual=0
    lines "$2" >"$work/expected-out"
    lines "$3" >"$work/expected-err"
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null || actual=$?
    if [ "$actual" -ne "$status" ] || ! cmp -s "$work/out" "$work/expected-out" ||
        ! cmp -s "$work/err" "$work/expected-err"; then
        echo "FAIL matrices $*: status $actual (expected $status)"
        echo "--- standard output"; cat "$work/out"
        echo "--- error stream"; cat "$work/err"
        failures=$((failures + 1))
    else
        echo "ok matrices $*"
    fi
}

expect 0 "$usage" '' --help
expect 0 "$usage" '' -h
expect 0 'matrices 1.0' '' --version
expect 0 'matrices 1.0' '' -v
# Both: the help, which tells of the version too.
expect 0 "$usage" '' --version --help
expect 0 "$usage" '' -hv

expect 2 '' "matrices : option inconnue : --verbose
$usage" --verbose
expect 2 '' "matrices : option inconnue : -x
$usage" -x
expect 2 '' "matrices : option inconnue : --aide
$usage" --aide --help
expect 2 '' "matrices : argument inattendu : matrice.txt
$usage" matrice.txt
expect 2 '' "matrices : argument inattendu : --help
$usage" -- --help
expect 2 '' "matrices : une option ne prend pas de valeur
$usage" --version=2

# The toolkit's options, with their values, pass; the program's own still
# answer around them, and after "--" nothing is the toolkit's.
expect 0 "$usage" '' -platform xcb --help
expect 0 'matrices 1.0' '' --session 1234abcd -reverse --version
expect 1 '' "matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie." \
    -session 1234abcd -style fusion
expect 2 '' "matrices : argument inattendu : -reverse
$usage" -- -reverse

[ "$failures" -eq 0 ]
