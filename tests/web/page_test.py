#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""page_test.py SITE: the web page in headless Chromium: its window against
the window's table, the keyboard, the boxes, the clipboard, undo and redo,
safety and the second visit without the network."""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.wait import WebDriverWait

from browser import chromium, open_page, serve, set_viewport

SITE = None

# Each control's box relative to the window, its font, colour, caption and
# hint as the page shows them.
BOXES = '''
const form = document.getElementById('Form1').getBoundingClientRect();
return arguments[0].map((name) => {
  const element = document.getElementById(name);
  const box = element.getBoundingClientRect();
  const style = getComputedStyle(element);
  const caption = element.classList.contains('group-box')
    ? element.querySelector('.group-box-caption').textContent : element.textContent;
  return { left: box.left - form.left, top: box.top - form.top, width: box.width, height: box.height,
           size: style.fontSize, weight: style.fontWeight, italic: style.fontStyle === 'italic',
           colour: style.color, caption, hint: element.getAttribute('aria-description') ?? '',
           label: element.getAttribute('aria-label') };
});
'''

FIELD_VALUES = 'return arguments[0].map((name) => document.getElementById(name).value);'
SET_FIELD = '''
const field = document.getElementById(arguments[0]);
field.value = arguments[1];
field.dispatchEvent(new Event('input', { bubbles: true }));
'''
FOCUS = '''
const element = document.getElementById(arguments[0]);
element.focus();
if (arguments[1] !== null)
  element.setSelectionRange(arguments[1], arguments[1]);
'''
FOCUS_STATE = '''
const element = document.activeElement;
const selected = element instanceof HTMLInputElement
  && element.selectionStart === 0 && element.selectionEnd === element.value.length;
return [element.id, selected];
'''
BOX_STATE = '''
const box = document.getElementById('messageBox');
return { open: box.open, title: document.getElementById('messageBoxTitle').textContent,
         text: document.getElementById('messageBoxText').textContent, role: box.getAttribute('role'),
         focus: document.activeElement.id, images: document.querySelectorAll('img').length };
'''
READ_CLIPBOARD = '''
const done = arguments[arguments.length - 1];
navigator.clipboard.read().then(async (items) => {
  const read = {};
  for (const type of items[0].types)
    read[type] = await (await items[0].getType(type)).text();
  done(read);
}, (error) => done(String(error)));
'''
WRITE_CLIPBOARD = '''
const done = arguments[arguments.length - 1];
navigator.clipboard.writeText(arguments[0]).then(() => done(null), (error) => done(String(error)));
'''

CELLS = [f'{grid}{i}{j}' for grid in 'abR' for i in range(1, 6) for j in range(1, 6)]


def window_boxes(controls, scale=1):
    """Each control's box (left, top, width, height) in the window as the
    table gives it, times the scale; a group box's controls are placed in it."""
    origin = {control['name']: (control['left'], control['top']) for control in controls}
    boxes = []
    for control in controls:
        left, top = origin.get(control.get('parent'), (0, 0))
        boxes.append(tuple(scale * value for value in (left + control['left'], top + control['top'],
                                                       control['width'], control['height'])))
    return boxes


def shown_box(shown):
    return shown['left'], shown['top'], shown['width'], shown['height']


def rgb(hex_colour):
    red, green, blue = (int(hex_colour[k:k + 2], 16) for k in (1, 3, 5))
    return f'rgb({red}, {green}, {blue})'


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.address = cls.server.__enter__()
        cls.browser = chromium()
        cls.driver = cls.browser.__enter__()
        cls.driver.set_script_timeout(30)
        cls.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': cls.address.rstrip('/'), 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)
        cls.server.__exit__(None, None, None)

    def setUp(self):
        self.driver.get_log('browser')  # only this test's messages are read
        self.table = open_page(self.driver, self.address + 'index.html?sep=%2C')

    def values(self, names):
        return self.driver.execute_script(FIELD_VALUES, names)

    def set_field(self, name, text):
        self.driver.execute_script(SET_FIELD, name, text)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifiers, key):
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(key)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

    def focus(self, name, caret=None):
        self.driver.execute_script(FOCUS, name, caret)

    def box(self):
        return self.driver.execute_script(BOX_STATE)

    def click(self, name):
        self.driver.find_element('id', name).click()

    def test_every_control_stands_where_the_table_puts_it(self):
        table = self.table
        controls = table['controls']
        shown_all = self.driver.execute_script(BOXES, [control['name'] for control in controls])
        self.assertEqual(len(controls), 16 + 76 + 3 + 19)
        for control, shown, box in zip(controls, shown_all, window_boxes(controls)):
            with self.subTest(control=control['name']):
                self.assertEqual(shown_box(shown), box)
                font = control['font']
                self.assertEqual(shown['size'], f'{font["size"]}px')
                self.assertEqual(shown['weight'], '700' if font['bold'] else '400')
                self.assertEqual(shown['italic'], font['italic'])
                if control['kind'] != 'button':
                    self.assertEqual(shown['colour'], rgb(control['colour']))
                if control['kind'] != 'field':
                    self.assertEqual(shown['caption'], control['caption'])
                self.assertEqual(shown['hint'], control.get('hint', ''))
                if control['kind'] == 'field':
                    self.assertEqual(shown['label'], control['accessibleName'])
        self.assertEqual(self.driver.title, table['caption'])

    def test_a_hint_shows_once_the_mouse_rests_on_its_control(self):
        hint = "return [...document.querySelectorAll('.hint:not([hidden])')].map((tip) => tip.textContent)"
        cases = (('a23', ['Saisir ici le coefficient']), ('AdjointeN', ['Calcule la matrice adjointe  de Nn,p']),
                 ('copy_Res_M', []), ('R11', []), ('Edit1', []))
        for name, shown in cases:
            with self.subTest(control=name):
                ActionChains(self.driver).move_to_element(self.driver.find_element('id', name)).perform()
                self.assertEqual(self.driver.execute_script(hint), [])
                if shown:
                    WebDriverWait(self.driver, 5).until(lambda driver: driver.execute_script(hint) == shown)
                else:
                    self.driver.execute_async_script(
                        'const done = arguments[arguments.length - 1]; setTimeout(done, 800);')
                    self.assertEqual(self.driver.execute_script(hint), [])

    def test_the_window_scales_to_the_viewport_and_keeps_its_proportions(self):
        # Twice the window's width, three times its height: the width bounds it.
        width, height = self.table['width'], self.table['height']
        set_viewport(self.driver, 2 * width, 3 * height)
        open_page(self.driver, self.address + 'index.html', fit_window=False)
        controls = self.table['controls']
        form = self.driver.execute_script(
            "const box = document.getElementById('Form1').getBoundingClientRect();"
            "return [box.left, box.width, box.height];")
        self.assertEqual(form, [0, 2 * width, 2 * height])
        shown_all = self.driver.execute_script(BOXES, [control['name'] for control in controls])
        for control, shown, box in zip(controls, shown_all, window_boxes(controls, 2)):
            with self.subTest(control=control['name']):
                self.assertEqual(shown_box(shown), box)

    def test_start_up(self):
        values = self.values(CELLS + ['Edit1'])
        self.assertEqual(values[:50], ['0'] * 50)
        self.assertEqual(values[50:75], [''] * 25)
        self.assertEqual(values[75], 'Remplir les champs des matrices Mn,p et Nn,p :')
        self.assertEqual(self.driver.execute_script(FOCUS_STATE), ['a11', True])

    def test_keys_of_the_input_cells_move_and_blank(self):
        shift, ctrl, alt = Keys.SHIFT, Keys.CONTROL, Keys.ALT
        cases = [
            ('a15', [], Keys.ENTER, 'a21'),
            ('a23', [], Keys.ARROW_DOWN, 'a24'),
            ('a23', [], Keys.ARROW_UP, 'a22'),
            ('a55', [], Keys.ARROW_RIGHT, 'b11'),
            ('b11', [], Keys.ARROW_LEFT, 'a55'),
            ('b11', [shift], Keys.ARROW_LEFT, 'a55'),
            ('a12', [shift], Keys.ARROW_RIGHT, 'a13'),
            ('a14', [ctrl], Keys.ARROW_LEFT, 'a13'),
            ('a31', [alt], Keys.ARROW_DOWN, 'a32'),
            ('a31', [shift], Keys.ENTER, 'a32'),
            ('b54', [], Keys.PAGE_DOWN, 'b55'),
            ('b55', [], Keys.ENTER, 'Edit1'),
            ('a11', [], Keys.ARROW_UP, 'R55'),
            ('a11', [], Keys.PAGE_UP, 'R55'),
            ('a11', [], Keys.ARROW_LEFT, 'R55'),
        ]
        for start, modifiers, key, target in cases:
            with self.subTest(start=start, key=key, modifiers=modifiers):
                self.set_field(start, 'abc')
                self.set_field('R11', '7')
                self.set_field('R55', '8')
                self.set_field('Edit1', 'phrase')
                self.focus(start, 1)
                self.chord(modifiers, key)
                self.assertEqual(self.driver.execute_script(FOCUS_STATE), [target, True])
                self.assertEqual(self.values([start, 'R11', 'R55', 'Edit1']), ['abc', '', '', ''])

    def test_keys_that_do_not_move(self):
        # Tab moves without blanking; the keys of the result cells and the
        # message line keep their editing meaning; other keys of an input
        # cell edit it.
        cases = [
            ('a12', [], Keys.TAB, 'a13', 'phrase'),
            ('a11', [Keys.SHIFT], Keys.TAB, 'R55', 'phrase'),
            ('R55', [], Keys.TAB, 'a11', 'phrase'),
            ('b55', [], Keys.TAB, 'Edit1', 'phrase'),
            ('Edit1', [], Keys.TAB, 'Produit', 'phrase'),
            ('Edit1', [], Keys.ENTER, 'Edit1', 'phrase'),
            ('R11', [], Keys.ARROW_RIGHT, 'R11', 'phrase'),
            ('a21', [], Keys.HOME, 'a21', 'phrase'),
        ]
        for start, modifiers, key, target, message in cases:
            with self.subTest(start=start, key=key, modifiers=modifiers):
                self.set_field('Edit1', 'phrase')
                self.focus(start, 0)
                self.chord(modifiers, key)
                self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], target)
                self.assertEqual(self.values(['Edit1'])[0], message)

    def test_a_press_on_the_background_leaves_the_focus_where_it_is(self):
        self.focus('a23', 1)
        # Label1, GroupBox1 between two buttons, the background beside grid N.
        for x, y in ((100, 25), (804, 170), (760, 300)):
            with self.subTest(x=x, y=y):
                actions = ActionBuilder(self.driver)
                actions.pointer_action.move_to_location(x, y)
                actions.pointer_action.click()
                actions.perform()
                self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], 'a23')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'Somme')).perform()
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], 'a23')
        self.keys(Keys.ENTER)
        self.assertEqual(self.driver.execute_script(FOCUS_STATE), ['a24', True])

    def test_keys_that_reach_the_window_with_no_control_focused(self):
        for key, target in ((Keys.ARROW_RIGHT, 'a11'), (Keys.PAGE_UP, 'R55')):
            with self.subTest(key=key):
                self.set_field('Edit1', 'phrase')
                self.driver.execute_script('document.activeElement.blur()')
                self.keys(key)
                self.assertEqual(self.driver.execute_script(FOCUS_STATE), [target, True])
                self.assertEqual(self.values(['Edit1']), [''])

    def test_arrows_move_among_the_buttons_of_one_group_box(self):
        cases = [
            ('Produit', Keys.ARROW_DOWN, 'Somme'),
            ('Produit', Keys.ARROW_UP, 'Reset'),
            ('N_Reset', Keys.ARROW_RIGHT, 'Fin'),
            ('Fin', Keys.ARROW_DOWN, 'Reset'),
            ('Reset', Keys.ARROW_DOWN, 'Produit'),
            ('copy_Res_M', Keys.ARROW_LEFT, 'CopierNM'),
            ('CopierNM', Keys.ARROW_DOWN, 'copy_Res_M'),
        ]
        for start, key, target in cases:
            with self.subTest(start=start, key=key):
                self.focus(start)
                self.keys(key)
                self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], target)

    def test_enter_and_space_press_the_focused_button(self):
        for key in (Keys.ENTER, Keys.SPACE):
            with self.subTest(key=key):
                self.set_field('a11', '2')
                self.set_field('R11', '')
                self.focus('Somme')
                self.keys(key)
                self.assertEqual(self.values(['R11'])[0], '2')

    def test_a_command_computes_and_announces_its_sentence(self):
        # Typed: a11 has the focus, its text selected, at start-up.
        self.keys('1,5')
        self.focus('b11')
        self.driver.execute_script("document.getElementById('b11').select()")
        self.keys('2')
        self.click('Somme')
        sentence = 'La somme des matrices Mn,p & Nn,p est telle que ='
        self.assertEqual(self.values(['R11', 'R12', 'Edit1']), ['3,5', '0', sentence])
        self.assertEqual(self.driver.execute_script("return document.getElementById('announcer').textContent"),
                         sentence)

    def test_the_error_box_shows_a_cell_text_as_text_and_blocks_the_window(self):
        markup = '<img src=x onerror=alert(1)>'
        self.set_field('a11', markup)
        self.set_field('R11', 'avant')
        self.click('Somme')
        box = self.box()
        self.assertEqual(box, {'open': True, 'title': 'Matrices', 'role': 'alertdialog', 'focus': 'messageBoxOk',
                               'text': f"'{markup}' n'est pas une valeur en virgule flottante correcte.",
                               'images': 0})
        # Neither a click nor a key reaches the window behind the box.
        reset = self.driver.find_element('id', 'Reset').rect
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(reset['x'] + 10, reset['y'] + 10)
        actions.pointer_action.click()
        actions.perform()
        self.keys(Keys.TAB, Keys.ARROW_DOWN)
        self.driver.execute_script("document.getElementById('a12').focus()")
        self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], 'messageBoxOk')
        self.assertEqual(self.values(['a11', 'R11']), [markup, 'avant'])
        # OK closes the box; the focus is back on the button, the texts as
        # they were.
        self.keys(Keys.ENTER)
        box = self.box()
        self.assertFalse(box['open'])
        self.assertEqual(box['images'], 0)
        self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], 'Somme')
        self.assertEqual(self.values(['a11', 'R11']), [markup, 'avant'])

    def test_a_box_takes_every_key_while_open(self):
        self.set_field('a11', 'x')
        self.click('Produit')
        for key in (Keys.TAB, Keys.SHIFT + Keys.TAB, Keys.ARROW_DOWN, 'a', Keys.F10):
            self.keys(key)
            with self.subTest(key=key):
                self.assertTrue(self.box()['open'])
                self.assertEqual(self.driver.execute_script(FOCUS_STATE)[0], 'messageBoxOk')
        self.keys(Keys.ENTER)
        self.assertFalse(self.box()['open'])
        self.assertEqual(self.values(['a11'])[0], 'x')

    def test_ctrl_c_in_the_error_box_copies_its_message(self):
        self.set_field('b23', 'abc')
        self.click('Somme')
        self.chord([Keys.CONTROL], 'c')
        self.assertEqual(self.driver.execute_async_script(READ_CLIPBOARD)['text/plain'],
                         "'abc' n'est pas une valeur en virgule flottante correcte.")

    def test_about_box_from_the_window_menu(self):
        form = self.driver.find_element('id', 'Form1')
        ActionChains(self.driver).move_to_element_with_offset(form, -400, 300).context_click().perform()
        items = self.driver.execute_script(
            "return [...document.querySelectorAll('.menu [role=menuitem]')].map((item) => item.textContent)")
        self.assertEqual(items, ['à propos de...'])
        self.keys(Keys.ENTER)
        box = self.box()
        self.assertTrue(box['open'])
        self.assertEqual((box['title'], box['role']), ('Matrices', 'dialog'))
        self.assertTrue(box['text'].startswith('Calculs matriciels sur des MATRICES 5x5\nVersion V1.0\n'))
        self.keys(Keys.ENTER)
        self.assertFalse(self.box()['open'])

    def test_paste_of_a_block_copy_of_a_grid_undo_and_redo(self):
        self.assertIsNone(self.driver.execute_async_script(WRITE_CLIPBOARD, '1.5\t2\n3\t 4 \n'))
        self.focus('b22')
        self.chord([Keys.CONTROL], 'v')
        # Rows of numbers written with "." take the window's separator.
        self.assertEqual(self.values(['b22', 'b23', 'b32', 'b33', 'b24']), ['1,5', '2', '3', '4', '0'])

        self.set_field('b11', ' 7 ')
        self.focus('b12')
        self.chord([Keys.CONTROL, Keys.SHIFT], 'c')
        copied = self.driver.execute_async_script(READ_CLIPBOARD)
        self.assertEqual(copied['text/plain'],
                         ' 7 \t0\t0\t0\t0\n0\t1,5\t2\t0\t0\n0\t3\t4\t0\t0\n0\t0\t0\t0\t0\n0\t0\t0\t0\t0\n')
        self.assertIn('<td>15E-1</td>', copied['text/html'])
        # Pasted back, a grid's copy keeps each text whole, blanks included.
        self.focus('a11')
        self.chord([Keys.CONTROL], 'v')
        self.assertEqual(self.values(['a11', 'a22', 'a33']), [' 7 ', '1,5', '4'])
        self.focus('Somme')
        self.chord([Keys.CONTROL], 'z')

        # A paste that runs past the grid changes nothing and says so.
        self.assertIsNone(self.driver.execute_async_script(WRITE_CLIPBOARD, '1\t2\t3'))
        self.focus('a14')
        self.chord([Keys.CONTROL], 'v')
        self.assertTrue(self.box()['open'])
        self.keys(Keys.ENTER)
        self.assertEqual(self.values(['a14', 'a15']), ['0', '0'])
        # The box gives the focus back once it has closed, which must happen
        # before the keys below go to a button.
        WebDriverWait(self.driver, 5).until(lambda driver: driver.execute_script(FOCUS_STATE)[0] == 'a14')

        # Undo brings back the texts from before the block paste; redo
        # brings back the paste and what was typed after it.
        self.focus('Somme')
        self.chord([Keys.CONTROL], 'z')
        self.assertEqual(self.values(['b22', 'b33', 'b11']), ['0', '0', '0'])
        self.chord([Keys.CONTROL], 'y')
        self.assertEqual(self.values(['b22', 'b33', 'b11']), ['1,5', '4', ' 7 '])

        # A command, then its undo from the window's menu.
        self.set_field('b22', '5')
        self.click('CopierNM')
        self.assertEqual(self.values(['a22']), ['5'])
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'Somme')).perform()
        items = self.driver.execute_script(
            "return [...document.querySelectorAll('.menu [role=menuitem]')].map((item) => item.textContent)")
        self.assertEqual(items, ['Annuler « Copier Nn,p dans Mn,p »', 'à propos de...'])
        self.driver.find_element('css selector', '.menu [role=menuitem]').click()
        self.assertEqual(self.values(['a22', 'b22']), ['0', '5'])

    def test_copy_in_another_notation_from_the_cell_menu(self):
        self.set_field('a11', '1,5')
        self.set_field('a12', '-2E3')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'a13')).perform()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Copier la matrice comme']").click()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Octave / MATLAB']").click()
        copied = self.driver.execute_async_script(READ_CLIPBOARD)
        self.assertEqual(copied['text/plain'].split(';')[0], '[1.5, -2000, 0, 0, 0')
        # A cell that is no number stops the copy with the error box.
        self.set_field('a55', 'x')
        self.focus('a11')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'a13')).perform()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Copier la matrice comme']").click()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='LaTeX']").click()
        self.assertEqual(self.box()['text'], "'x' n'est pas une valeur en virgule flottante correcte.")

    def menu_items(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('.menu [role=menuitem]')]"
            ".map((item) => [item.firstChild.textContent, item.getAttribute('aria-disabled') === 'true'])")

    def test_copy_of_the_exact_values_from_grid_r(self):
        for name, text in (('a11', '3'), ('a22', '-7'), ('a33', '1'), ('a44', '1'), ('a55', '1')):
            self.set_field(name, text)
        self.click('InverserM')
        self.assertEqual(self.values(['R11'])[0], '0,333333333333333')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'R23')).perform()
        self.assertEqual(self.menu_items()[-3:], [['Copier la matrice', False], ['Copier la matrice comme', False],
                                                  ['Copier les valeurs exactes comme', False]])
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Copier les valeurs exactes comme']").click()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Octave / MATLAB']").click()
        # A zero off the diagonal is a signed cofactor over the determinant
        # -21: -0.0 where the row and column add up to an even number.
        self.assertEqual(self.driver.execute_async_script(READ_CLIPBOARD)['text/plain'],
                         '[0.3333333333333333, 0, -0.0, 0, -0.0; 0, -0.14285714285714285, 0, -0.0, 0; '
                         '-0.0, 0, 1, 0, -0.0; 0, -0.0, 0, 1, 0; -0.0, 0, -0.0, 0, 1]')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'R23')).perform()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Copier les valeurs exactes comme']").click()
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='LaTeX']").click()
        self.assertTrue(self.driver.execute_async_script(READ_CLIPBOARD)['text/plain'].startswith(
            '\\begin{pmatrix}\n0.3333333333333333 & 0 & -0.0 & 0 & -0.0 \\\\\n0 & -0.14285714285714285 & '))

        # Once a cell no longer shows its value, the entry is greyed and
        # opens nothing; grids M and N have none.
        self.set_field('R23', '2')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'R23')).perform()
        self.assertEqual(self.menu_items()[-1], ['Copier les valeurs exactes comme', True])
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Copier les valeurs exactes comme']").click()
        self.assertEqual(self.menu_items()[-1], ['Copier les valeurs exactes comme', True])
        self.assertNotIn(['Octave / MATLAB', False], self.menu_items())
        self.keys(Keys.ESCAPE)
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'a23')).perform()
        self.assertEqual(self.menu_items()[-1], ['Copier la matrice comme', False])

    def test_a_single_line_pasted_into_any_field_loses_the_line_ends_around_it(self):
        for name in ('a23', 'R23', 'Edit1'):
            for text, expected in (('1,5\r\n', '11,52'), ('\n 7 \n\n', '1 7 2')):
                with self.subTest(field=name, text=text):
                    self.set_field(name, '12')
                    self.assertIsNone(self.driver.execute_async_script(WRITE_CLIPBOARD, text))
                    self.focus(name, 1)
                    self.chord([Keys.CONTROL], 'v')
                    self.assertEqual(self.values([name])[0], expected)
        # The same through the editing menu's "Coller" of a result cell.
        self.set_field('R23', '12')
        ActionChains(self.driver).context_click(self.driver.find_element('id', 'R23')).perform()
        self.driver.execute_script("document.getElementById('R23').setSelectionRange(1, 1)")
        self.driver.find_element('xpath', "//div[@role='menuitem'][span='Coller']").click()
        WebDriverWait(self.driver, 5).until(lambda driver: self.values(['R23'])[0] != '12')
        self.assertEqual(self.values(['R23'])[0], '1 7 2')

    def test_the_keypad_decimal_key_types_the_separator(self):
        self.focus('a11', 1)
        self.keys(Keys.DECIMAL, '5')
        self.assertEqual(self.values(['a11'])[0], '0,5')

    def test_a_cell_keeps_a_text_of_a_million_characters(self):
        text = '1' * 1_000_000
        self.set_field('a11', text)
        self.click('TransposerM')
        self.assertEqual(self.driver.execute_script("return document.getElementById('R11').value.length"),
                         1_000_000)
        # Read as a number, it is none: the error box quotes it whole.
        self.click('Somme')
        self.assertEqual(self.box()['text'], f"'{text}' n'est pas une valeur en virgule flottante correcte.")

    def test_the_page_runs_only_its_own_code_and_asks_only_its_own_site(self):
        policy = self.driver.execute_script(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", policy)
        self.assertEqual(self.driver.execute_script('return document.querySelectorAll("script:not([src])").length'),
                         0)
        origins = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => new URL(entry.name).origin)")
        self.assertEqual(set(origins), {self.address.rstrip('/')})
        self.assertEqual(self.driver.execute_script('return [localStorage.length, sessionStorage.length]'), [0, 0])
        # Nothing the policy refused, nothing that failed.
        self.assertEqual([entry['message'] for entry in self.driver.get_log('browser')
                          if entry['level'] in ('SEVERE', 'WARNING')], [])

    def test_fin_closes_a_window_it_may_close_and_else_leaves_the_page(self):
        main = self.driver.current_window_handle
        self.driver.execute_script('window.open(arguments[0])', self.address + 'index.html')
        [opened] = [handle for handle in self.driver.window_handles if handle != main]
        self.driver.switch_to.window(opened)
        open_page(self.driver, self.address + 'index.html')
        self.click('Fin')
        WebDriverWait(self.driver, 5).until(lambda driver: len(driver.window_handles) == 1)
        self.driver.switch_to.window(main)
        # A page the browser does not let it close goes back to the one before.
        self.driver.get(self.address + 'icon.svg')
        open_page(self.driver, self.address + 'index.html')
        self.click('Fin')
        WebDriverWait(self.driver, 5).until(lambda driver: driver.current_url.endswith('/icon.svg'))

    def accessible(self, roles):
        """(role, name, description) of every node an assistive technology
        sees with one of the roles."""
        nodes = self.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        value = lambda node, key: node.get(key, {}).get('value', '')
        return [(value(node, 'role'), value(node, 'name'), value(node, 'description'))
                for node in nodes if not node.get('ignored') and value(node, 'role') in roles]

    def test_what_an_assistive_technology_sees(self):
        table = self.table
        # Names and descriptions reach assistive technologies with their runs
        # of blanks made one, as the browser computes them.
        flat = lambda text: ' '.join(text.split())
        expected = [('textbox', control['accessibleName'], flat(control['hint']))
                    for control in table['controls'] if control['kind'] == 'field']
        expected += [('button', control['caption'], flat(control['hint']))
                     for control in table['controls'] if control['kind'] == 'button']
        self.assertEqual(sorted(self.accessible({'textbox', 'button'})), sorted(expected))
        # With the error box open, only the box: an alert dialog whose
        # description is its message, and its OK.
        self.set_field('a11', 'abc')
        self.click('Somme')
        message = "'abc' n'est pas une valeur en virgule flottante correcte."
        self.assertEqual(self.accessible({'textbox', 'button', 'alertdialog'}),
                         [('alertdialog', 'Matrices', message), ('button', 'OK', '')])
        self.keys(Keys.ENTER)
        self.assertEqual(len(self.accessible({'textbox'})), 76)

    def test_the_error_box_isolates_the_quoted_cell_text(self):
        text = '\u05d0\u05d1 1,5'
        self.set_field('a11', text)
        self.click('Somme')
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#messageBoxText bdi')].map((part) => part.textContent)"), [text])
        self.assertEqual(self.box()['text'], f"'{text}' n'est pas une valeur en virgule flottante correcte.")


    def test_the_error_box_names_the_invisible_characters_of_the_quoted_text(self):
        for text, shown in (('1,5\ufeff', '1,5‹U+FEFF›'), ('\u202e5,1', '‹U+202E›5,1'),
                            ('1\u200b5\t', '1‹U+200B›5‹U+0009›'), ('1,5\u2028', '1,5‹U+2028›')):
            with self.subTest(text=text):
                self.set_field('a11', text)
                self.click('Somme')
                message = f"'{text}' n'est pas une valeur en virgule flottante correcte."
                self.assertEqual(self.box()['text'], message.replace(text, shown))
                # Ctrl+C copies the message itself, the characters in it.
                self.chord([Keys.CONTROL], 'c')
                self.assertEqual(self.driver.execute_async_script(READ_CLIPBOARD)['text/plain'], message)
                self.keys(Keys.ENTER)

class SeparatorTest(unittest.TestCase):
    def test_the_separator_follows_the_language_or_the_address(self):
        cases = {
            'fr-FR': [('index.html', '1,5', '3,5'), ('index.html?sep=.', '1.5', '3.5'),
                      ('index.html?sep=ab', '1,5', '3,5')],
            'en-US': [('index.html', '1.5', '3.5'), ('index.html?sep=%E2%82%AC', '1€5', '3€5'),
                      ('index.html?sep=%2C', '1,5', '3,5')],
        }
        with serve(SITE) as address:
            for language, pages in cases.items():
                with chromium(language=language) as driver:
                    driver.set_script_timeout(30)
                    for page, typed, shown in pages:
                        with self.subTest(language=language, page=page):
                            open_page(driver, address + page)
                            driver.execute_script(SET_FIELD, 'a11', typed)
                            driver.execute_script(SET_FIELD, 'b11', '2')
                            driver.find_element('id', 'Somme').click()
                            self.assertEqual(driver.execute_script(FIELD_VALUES, ['R11']), [shown])


CACHES = 'const done = arguments[arguments.length - 1]; caches.keys().then(done);'
CACHED_STYLE = '''
const done = arguments[arguments.length - 1];
caches.match('style.css', { ignoreSearch: true }).then((response) => response.text()).then(done);
'''
WEB_SOURCES = pathlib.Path(__file__).resolve().parent.parent.parent / 'web'


def write_service_worker(site):
    """The service worker of the site written again, as a build writes it."""
    worker = site / 'service-worker.js'
    names = re.findall(r"^  '([^']+)',$", worker.read_text(), re.MULTILINE)
    files = ';'.join(str(site / name) for name in names if name != './')
    subprocess.run(['cmake', f'-DFILES={files}', f'-DSITE={site}', f'-DTEMPLATE={WEB_SOURCES}/service-worker.js.in',
                    f'-DOUTPUT={worker}', '-P', str(WEB_SOURCES / 'write_service_worker.cmake')], check=True)


class OfflineTest(unittest.TestCase):
    def test_the_page_can_be_installed(self):
        with serve(SITE) as address, chromium() as driver:
            driver.set_script_timeout(30)
            open_page(driver, address + 'index.html')
            driver.execute_async_script('''
                const done = arguments[arguments.length - 1];
                navigator.serviceWorker.ready.then(() => done(null));''')
            self.assertEqual(driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}), {'installabilityErrors': []})
            manifest = driver.execute_cdp_cmd('Page.getAppManifest', {})
            self.assertEqual(manifest['errors'], [])
            self.assertIn('"name": "Calculs matriciels 5x5"', manifest['data'])

    def test_a_new_build_replaces_the_cached_files(self):
        with tempfile.TemporaryDirectory() as copy, chromium() as driver:
            site = pathlib.Path(copy)
            shutil.copytree(SITE, site, dirs_exist_ok=True)
            driver.set_script_timeout(30)
            with serve(site) as address:
                open_page(driver, address + 'index.html')
                driver.execute_async_script('''
                    const done = arguments[arguments.length - 1];
                    navigator.serviceWorker.ready.then(() => done(null));''')
                [first] = driver.execute_async_script(CACHES)
                with open(site / 'style.css', 'a') as style:
                    style.write('/* another build */\n')
                write_service_worker(site)
                driver.get(address + 'index.html')
                WebDriverWait(driver, 10).until(
                    lambda driver: len(names := driver.execute_async_script(CACHES)) == 1 and names[0] != first)
                self.assertTrue(driver.execute_async_script(CACHED_STYLE).endswith('/* another build */\n'))

    def test_a_second_visit_computes_without_the_network(self):
        with chromium() as driver:
            driver.set_script_timeout(30)
            with serve(SITE) as address:
                open_page(driver, address + 'index.html?sep=%2C')
                driver.execute_async_script('''
                    const done = arguments[arguments.length - 1];
                    navigator.serviceWorker.ready.then(() => done(null));''')
            # The server is gone.
            open_page(driver, address + 'index.html?sep=%2C')
            driver.execute_script(SET_FIELD, 'a11', '4')
            for name in ('a22', 'a33', 'a44', 'a55'):
                driver.execute_script(SET_FIELD, name, '1')
            driver.find_element('id', 'InverserM').click()
            self.assertEqual(driver.execute_script(FIELD_VALUES, ['R11', 'R22']), ['0,25', '1'])


if __name__ == '__main__':
    SITE = sys.argv.pop(1)
    unittest.main(verbosity=2)
