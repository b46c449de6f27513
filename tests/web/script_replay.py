# SPDX-License-Identifier: GPL-3.0-or-later
"""Replays worksheet scripts through the web page and prints what the script
driver prints for them.

Cells are set and read in the page's text fields, buttons clicked and the
error box's text read and closed with its OK button, as a user would. The
statements with no face in the window (sep after the start, vars, parse,
format, round) go to the page's own engine. A text that a text field cannot
hold (bytes that are no UTF-8, a line break) makes the script one the page
cannot replay.
"""

import re

from browser import open_page

CELLS = ([f'a{i}{j}' for i in range(1, 6) for j in range(1, 6)]
         + [f'b{i}{j}' for i in range(1, 6) for j in range(1, 6)]
         + [f'R{i}{j}' for i in range(1, 6) for j in range(1, 6)] + ['Edit1'])
BUTTONS = ('Produit', 'Somme', 'Soustraction', 'M_DETERMINANT', 'N_DETERMINANT', 'InverserM', 'InverserN',
           'TransposerM', 'TransposerN', 'AdjointeM', 'AdjointeN', 'M_Reset', 'N_Reset', 'Reset',
           'copy_Res_M', 'copy_Res_N', 'CopierMN', 'CopierNM')
HEX = re.compile(rb'[0-9a-fA-F]{16}')


class NotReplayable(Exception):
    """A script holds a text that no text field of the page can hold."""


def read_quoted(word):
    """The text of a quoted word, or None when it is no quoted text."""
    if len(word) < 2 or word[:1] != b'"' or word[-1:] != b'"':
        return None
    text = bytearray()
    body = word[1:-1]
    i = 0
    while i < len(body):
        c = body[i:i + 1]
        if c == b'"':
            return None
        if c == b'\\':
            escaped = body[i + 1:i + 2]
            if escaped not in (b'\\', b'"', b't'):
                return None
            text += b'\t' if escaped == b't' else escaped
            i += 2
            continue
        text += c
        i += 1
    return bytes(text)


def statement(line):
    """(keyword, argument) of a line, None for a line to ignore, 'bad' for a
    line that is no statement."""
    if line.strip(b' \t') == b'' or line.startswith(b'#'):
        return None
    keyword, _, rest = line.partition(b' ')
    if keyword in (b'show', b'vars'):
        return (keyword.decode(), None) if line == keyword else 'bad'
    if keyword == b'sep':
        try:
            separator = rest.decode('utf-8')
        except UnicodeDecodeError:
            return 'bad'
        return ('sep', separator) if len(separator) == 1 and ord(separator) >= 32 else 'bad'
    if keyword == b'set':
        name, _, quoted = rest.partition(b' ')
        text = read_quoted(quoted)
        if name.decode('latin-1') not in CELLS or text is None:
            return 'bad'
        return 'set', (name.decode(), text)
    if keyword == b'press':
        name = rest.decode('latin-1')
        return ('press', name) if name in BUTTONS else 'bad'
    if keyword == b'parse':
        text = read_quoted(rest)
        return ('parse', text) if text is not None else 'bad'
    if keyword in (b'format', b'round'):
        if not HEX.fullmatch(rest):
            return 'bad'
        bits = int(rest, 16)
        finite = (bits >> 52) & 0x7ff != 0x7ff
        return (keyword.decode(), rest.decode().lower()) if finite else 'bad'
    return 'bad'


def statements(script):
    """Every line of the script, numbered from 1, as a statement."""
    lines = script.split(b'\n')
    if lines and lines[-1] == b'':
        lines.pop()
    for number, line in enumerate(lines, 1):
        if line.endswith(b'\r'):
            line = line[:-1]
        yield number, statement(line)


def field_text(text):
    """A cell text as the page's text field holds it."""
    try:
        decoded = text.decode('utf-8')
    except UnicodeDecodeError:
        raise NotReplayable('a text that is not UTF-8')
    if '\r' in decoded or '\n' in decoded:
        raise NotReplayable('a text with a line break')
    return decoded


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\t', '\\t') + '"'


# Statements the page's engine answers; hexadecimal digits are read and
# written in the page, so that every bit of a double crosses.
ENGINE = '''
const [kind, argument] = arguments;
const done = arguments[arguments.length - 1];
const toHex = (value) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return view.getBigUint64(0).toString(16).padStart(16, '0');
};
const fromHex = (hex) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt('0x' + hex));
  return view.getFloat64(0);
};
const number = (result) => result.failure !== undefined ? { failure: result.failure } : { hex: toHex(result.value) };
import(new URL('page.js', location.href).href).then((page) => page.ready).then(({ engine }) => {
  switch (kind) {
  case 'sep': engine.separator = argument; return done(null);
  case 'parse': return done(number(engine.parse(argument)));
  case 'round': return done(number(engine.round(fromHex(argument))));
  case 'format': return done(engine.format(fromHex(argument)));
  case 'vars': {
    const variables = engine.variables();
    return done(['MatM', 'MatN', 'MatR', 'Table4', 'DetM', 'DetN'].map((name) =>
      [name, ...[variables[name]].flat().map(toHex)].join(' ')));
  }
  }
});
'''

SET_FIELDS = '''
for (const [name, text] of arguments[0]) {
  const field = document.getElementById(name);
  field.value = text;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  if (field.value !== text)
    return name;
}
return null;
'''

READ_FIELDS = 'return arguments[0].map((name) => document.getElementById(name).value);'

# After a click: the error box's text when it is open, or null; its message
# as the engine wrote it, not as it shows the invisible characters.
READ_BOX = '''
const done = arguments[arguments.length - 1];
import(new URL('boxes.js', location.href).href)
  .then((boxes) => done(boxes.boxIsOpen() ? boxes.boxMessage() : null));
'''


def replay(driver, address, script):
    """The driver's output for the script, as the page gives it, as bytes."""
    open_page(driver, address + 'index.html?sep=%2C')
    out = []
    pending_sets = []

    def set_pending():
        if pending_sets:
            refused = driver.execute_script(SET_FIELDS, pending_sets)
            if refused is not None:
                raise NotReplayable(f'a text that the field {refused} does not keep')
            pending_sets.clear()

    for number, parsed in statements(script):
        if parsed is None:
            continue
        if parsed == 'bad':
            set_pending()
            out.append(f'bad {number}')
            continue
        kind, argument = parsed
        if kind == 'set':
            name, text = argument
            pending_sets.append([name, field_text(text)])
            continue
        set_pending()
        if kind == 'press':
            driver.find_element('id', argument).click()
            box_text = driver.execute_async_script(READ_BOX)
            if box_text is None:
                out.append(f'ok {argument}')
            else:
                out.append(f'error {argument} {quote(box_text)}')
                driver.find_element('id', 'messageBoxOk').click()
        elif kind == 'show':
            for name, text in zip(CELLS, driver.execute_script(READ_FIELDS, CELLS)):
                out.append(f'{name} {quote(text)}')
        elif kind == 'parse':
            result = driver.execute_async_script(ENGINE, 'parse', field_text(argument))
            out.append(f'double {result["hex"]}' if 'hex' in result else f'error {quote(result["failure"])}')
        elif kind == 'round':
            result = driver.execute_async_script(ENGINE, 'round', argument)
            out.append(f'double {result["hex"]}' if 'hex' in result else f'error {quote(result["failure"])}')
        elif kind == 'format':
            out.append(f'text {quote(driver.execute_async_script(ENGINE, "format", argument))}')
        elif kind == 'vars':
            out.extend(driver.execute_async_script(ENGINE, 'vars', None))
        elif kind == 'sep':
            driver.execute_async_script(ENGINE, 'sep', argument)
    set_pending()
    return ''.join(line + '\n' for line in out).encode('utf-8')
