# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's folder served on loopback, and headless Chromium driving it."""

import contextlib
import functools
import http.server
import os
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder as any static web server does, logging nothing."""

    def log_message(self, format, *args):
        pass


@contextlib.contextmanager
def serve(site):
    """The site on a free loopback port; yields its address."""
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f'http://127.0.0.1:{server.server_address[1]}/'
    finally:
        server.shutdown()
        server.server_close()
        thread.join()


@contextlib.contextmanager
def chromium(language='en-US'):
    """Headless Chromium with a new empty profile, talking to nothing but
    loopback; open_page sizes its viewport to the window."""
    profile = tempfile.mkdtemp(prefix='matrices-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get('CHROMIUM', shutil.which('chromium') or '/usr/bin/chromium')
    for argument in ('--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     f'--user-data-dir={profile}', f'--lang={language}'):
        options.add_argument(argument)
    # Chromium refuses to start as root with its sandbox.
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.add_experimental_option('prefs', {'intl.accept_languages': language})
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    service = Service(os.environ.get('CHROMEDRIVER', shutil.which('chromedriver') or '/usr/bin/chromedriver'))
    driver = webdriver.Chrome(service=service, options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


# Waits until the page has started: its engine loaded and its window built.
WAIT_FOR_PAGE = '''
const done = arguments[arguments.length - 1];
import(new URL('page.js', location.href).href).then((page) => page.ready)
  .then(() => done(null), (error) => done(String(error)));
'''

# The window's table as the started page's engine gives it: every control
# with its box, and the window's size.
WINDOW_TABLE = '''
const done = arguments[arguments.length - 1];
import(new URL('page.js', location.href).href).then((page) => page.ready)
  .then(({ engine }) => done(engine.windowTable()));
'''


def set_viewport(driver, width, height):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})


def open_page(driver, address, fit_window=True):
    """Loads the page and waits until it has started; returns the window's
    table. With fit_window, the page starts in a viewport of the window's
    size (loaded again once if the viewport had another size)."""
    driver.get(address)
    failure = driver.execute_async_script(WAIT_FOR_PAGE)
    if failure is not None:
        raise RuntimeError(f'the page did not start: {failure}')
    table = driver.execute_async_script(WINDOW_TABLE)
    if fit_window and driver.execute_script('return [innerWidth, innerHeight]') != [table['width'], table['height']]:
        set_viewport(driver, table['width'], table['height'])
        return open_page(driver, address)
    return table
