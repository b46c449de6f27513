#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_case.sh DRIVER NAME.ws: runs the driver on the script and compares its
# standard output byte for byte with NAME.out beside it. The exit status must
# be 1 when NAME.out holds a line "bad N", else 0.
set -u

driver=$1
script=$2
expected=${script%.ws}.out

if [[ ! -f $expected ]]; then
  echo "missing expected output $expected"
  exit 1
fi

actual=$(mktemp)
trap 'rm -f "$actual"' EXIT

"$driver" "$script" >"$actual"
status=$?

if grep -aqE '^bad [0-9]+$' "$expected"; then
  expected_status=1
else
  expected_status=0
fi

failed=0
if ! cmp -s "$expected" "$actual"; then
  echo "output differs from $expected:"
  diff -u --text "$expected" "$actual"
  failed=1
fi
if [[ $status -ne $expected_status ]]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
exit $failed
