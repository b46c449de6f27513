#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's command line, run as a process without any display: --help
# and --version print on standard output and end with status 0; any other
# option or argument prints the reason and the usage on the error stream and
# ends with status 2; an output that cannot be written ends it with status 1.
# The toolkit's own options are left for the window, which opens as without
# them (here: fails to, for want of a display). With the X11 platform and no
# display, reaching the toolkit would abort, so these must answer before it.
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

expect 2 '' "matrices : option inconnue : « --verbose »
$usage" --verbose
expect 2 '' "matrices : option inconnue : « -x »
$usage" -x
expect 2 '' "matrices : option inconnue : « --aide »
$usage" --aide --help
expect 2 '' "matrices : argument inattendu : « matrice.txt »
$usage" matrice.txt
expect 2 '' "matrices : argument inattendu : « --help »
$usage" -- --help
expect 2 '' "matrices : une option ne prend pas de valeur
$usage" --version=2
# An empty argument, or one of blanks, shows between the quotes.
expect 2 '' "matrices : argument inattendu : «  »
$usage" ''
expect 2 '' "matrices : argument inattendu : «   »
$usage" ' '
expect 2 '' "matrices : argument inattendu : « - »
$usage" -
expect 2 '' "matrices : option inconnue : « --matrice »
$usage" --matrice=''

# The toolkit's options, with their values, pass; the program's own still
# answer around them, and after "--" nothing is the toolkit's.
expect 0 "$usage" '' -platform xcb --help
expect 0 'matrices 1.0' '' --session 1234abcd -reverse --version
expect 1 '' "matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie." \
    -session 1234abcd -style fusion
expect 2 '' "matrices : argument inattendu : « -reverse »
$usage" -- -reverse
# Every option the toolkit takes, in each of its spellings, passes.
no_display="matrices : impossible d'ouvrir un affichage, la variable DISPLAY n'est pas définie."
expect 0 'matrices 1.0' '' -name calc -title 'Mes matrices' -icon icone.png -geometry 970x718+0+0 --version
expect 1 '' "$no_display" -name calc --title 'Mes matrices' -icon icone.png
expect 1 '' "$no_display" -qwindowtitle T -qwindowicon i.png -qwindowgeometry 970x718 -visual 0x21 \
    -platformtheme gtk3 -platformpluginpath /nulle/part -plugin evdevtablet
expect 1 '' "$no_display" -style=fusion --stylesheet=feuille.qss -qmljsdebugger=port:1234 -qmljsdebugger port:1
expect 1 '' "$no_display" -widgetcount -nograb -dograb -testability --reverse
# Not the toolkit's: a value joined to an option that takes it apart. One
# hyphen before several letters is read as letter options, and the first
# unknown one is named.
expect 2 '' "matrices : option inconnue : « -t »
$usage" -title=T
expect 2 '' "matrices : option inconnue : « --title »
$usage" --title=T

# An output that cannot be written all: a full disk, a closed output.
for option in --help --version; do
    for output in full closed; do
        actual=0
        if [ "$output" = full ]; then
            env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$program" "$option" >/dev/full 2>"$work/err" || actual=$?
        else
            env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 10 "$program" "$option" >&- 2>"$work/err" || actual=$?
        fi
        if [ "$actual" -eq 1 ] && [ "$(cat "$work/err")" = "matrices : impossible d'écrire sur la sortie standard." ]; then
            echo "ok matrices $option, output $output"
        else
            echo "FAIL matrices $option, output $output: status $actual (expected 1); error stream:"
            cat "$work/err"
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ]
