#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""random_script_test.py SITE DRIVER GENERATOR ROUNDS SEED: a random
worksheet script (GENERATOR ROUNDS SEED) replayed through the page in
headless Chromium prints what the script driver DRIVER (a command) prints
for it, byte for byte."""

import difflib
import shlex
import subprocess
import sys

from browser import chromium, serve
from script_replay import replay


def main(site, driver, generator, rounds, seed):
    script = subprocess.run([generator, rounds, seed], check=True, capture_output=True).stdout
    expected = subprocess.run(shlex.split(driver), input=script, check=True, capture_output=True).stdout
    with serve(site) as address, chromium() as browser:
        browser.set_script_timeout(30)
        actual = replay(browser, address, script)
    if actual == expected:
        lines = expected.count(b'\n')
        print(f'random script ({rounds} rounds, seed {seed}): the page prints what the driver prints, {lines} lines')
        return 0
    diff = difflib.unified_diff(expected.decode('utf-8', 'replace').splitlines(),
                                actual.decode('utf-8', 'replace').splitlines(), 'driver', 'page', lineterm='')
    print('\n'.join(list(diff)[:40]))
    return 1


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
