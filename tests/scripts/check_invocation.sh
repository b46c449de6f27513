#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_invocation.sh DRIVER CASE.ws: the driver reads standard input when no
# script is named, and ends with status 2, nothing on standard output and one
# line on standard error when the script cannot be opened.
set -u

driver=$1
script=$2
expected=${script%.ws}.out

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

"$driver" <"$script" >"$work/out"
status=$?
if [[ $status -ne 0 ]] || ! cmp -s "$expected" "$work/out"; then
  echo "reading standard input: status $status, output:"
  diff -u --text "$expected" "$work/out"
  failed=1
fi

check_refused() {
  local what=$1
  shift
  "$driver" "$@" >"$work/out" 2>"$work/err" </dev/null
  local status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [[ $status -ne 2 || -s $work/out || $lines -ne 1 ]]; then
    echo "$what: status $status (expected 2), $(wc -c <"$work/out") bytes on standard output," \
      "$lines lines on standard error"
    failed=1
  fi
}

check_refused "missing script" "$work/no-such-script.ws"
check_refused "directory as script" "$work/"
check_refused "two scripts" "$script" "$script"

exit $failed
