#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""script_cases_test.py SITE CASES_DIR: every script case replayed through
the page in headless Chromium must print its NAME.out byte for byte."""

import difflib
import pathlib
import sys

from browser import chromium, serve
from script_replay import NotReplayable, replay


def main(site, cases):
    failed = []
    with serve(site) as address, chromium() as driver:
        driver.set_script_timeout(30)
        for script in sorted(pathlib.Path(cases).glob('*.ws')):
            expected = script.with_suffix('.out').read_bytes()
            try:
                actual = replay(driver, address, script.read_bytes())
            except NotReplayable as reason:
                print(f'{script.stem}: not replayed in the page: it sets {reason}')
                continue
            if actual == expected:
                print(f'{script.stem}: same output')
                continue
            failed.append(script.stem)
            print(f'{script.stem}: other output than {script.with_suffix(".out").name}:')
            diff = difflib.unified_diff(expected.decode('utf-8', 'replace').splitlines(),
                                        actual.decode('utf-8', 'replace').splitlines(), 'expected', 'page', lineterm='')
            print('\n'.join(list(diff)[:40]))
    if failed:
        print(f'{len(failed)} cases differ: {" ".join(failed)}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
