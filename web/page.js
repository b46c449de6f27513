// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's page: the engine's module, the window built from its
// table, and the wiring of buttons, keys, menus and boxes to the engine.
import { boxIsOpen, showBox } from './boxes.js';
import { installClipboard } from './clipboard.js';
import { Engine } from './engine.js';
import { installHints } from './hints.js';
import { focusByKey, installKeyboard } from './keyboard.js';
import { showMenu } from './menus.js';
import { buildWindow } from './window.js';

// The 76 text fields and the engine's texts behind them. A text typed into a
// field reaches the engine before the next step; after a step each field it
// wrote shows its new text.
class PageCells {
  constructor(engine, table, controls) {
    this.engine = engine;
    this.inputs = [];
    this.fields = new Map();
    for (const control of table.controls.filter((c) => c.kind === 'field')) {
      const input = controls.get(control.name);
      this.inputs[control.field] = input;
      this.fields.set(input, control.field);
    }
    this.messageField = table.messageField;
    this.typed = new Set();
    this.inputs.forEach((input, field) => input.addEventListener('input', () => this.typed.add(field)));
    for (let field = 0; field < this.inputs.length; ++field)
      this.inputs[field].value = engine.text(field);
  }

  fieldOf(input) {
    return this.fields.get(input);
  }

  // 0 for grid M, 1 for N, 2 for R.
  gridOf(input) {
    return Math.floor(this.fieldOf(input) / 25);
  }

  isInput(input) {
    return this.gridOf(input) < 2;
  }

  // Runs a step of the engine on the texts as the fields show them.
  run(step) {
    for (const field of this.typed)
      this.engine.setText(field, this.inputs[field].value);
    this.typed.clear();
    const result = step();
    this.inputs.forEach((input, field) => {
      if (this.engine.written(field)) {
        const text = this.engine.text(field);
        if (input.value !== text)
          input.value = text;
      }
    });
    return result;
  }

  get message() {
    return this.inputs[this.messageField].value;
  }
}

// The decimal separator: the address's `sep` when it is one character, else
// the decimal symbol of the browser's language when that is one character,
// else ".".
function startSeparator() {
  const asked = new URLSearchParams(location.search).get('sep');
  if (asked !== null && [...asked].length === 1 && asked.codePointAt(0) >= 32)
    return asked;
  const decimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
    .find((part) => part.type === 'decimal');
  return decimal && [...decimal.value].length === 1 ? decimal.value : '.';
}

// The window fills the viewport as far as its proportions allow.
function fitToViewport(form, table) {
  const fit = () => {
    const scale = Math.min(innerWidth / table.width, innerHeight / table.height);
    form.style.transform = `scale(${scale})`;
    form.style.left = `${Math.max(0, (innerWidth - table.width * scale) / 2)}px`;
  };
  addEventListener('resize', fit);
  fit();
}

// "Fin": the window closes where the browser lets the page close it (an
// installed app, a window a script opened); otherwise the page is left for
// the one before it, or for an empty one.
function end() {
  window.close();
  if (window.closed)
    return;
  if (history.length > 1)
    history.back();
  else
    location.replace('about:blank');
}

// Each button runs its command, or ends the page for Fin; each command's
// sentence is read out, also when it repeats.
function wireButtons({ engine, cells, table, controls, fail }) {
  const announcer = document.getElementById('announcer');
  for (const control of table.controls.filter((c) => c.kind === 'button')) {
    controls.get(control.name).addEventListener('click', () => {
      if (boxIsOpen())
        return;
      if (!control.command)
        return end();
      const failure = cells.run(() => engine.press(control.name));
      announcer.textContent = '';
      announcer.textContent = cells.message;
      if (failure !== null)
        fail(failure);
    });
  }
}

// Each button's group's buttons, in tab order.
function buttonGroupsOf(table, controls) {
  const buttons = table.controls.filter((control) => control.kind === 'button');
  const groups = new Map();
  for (const control of buttons) {
    const group = buttons.filter((other) => other.parent === control.parent).map((other) => controls.get(other.name));
    groups.set(controls.get(control.name), group);
  }
  return groups;
}

// Undo and redo of whole steps, by keys on a button and from the window's
// menu, which a right-click on the background, a label, a group box or a
// button opens, with the About box's item.
function wireHistoryAndMenu({ engine, cells, table, form, buttons }) {
  const undo = () => cells.run(() => engine.undo());
  const redo = () => cells.run(() => engine.redo());
  for (const button of buttons) {
    button.addEventListener('keydown', (event) => {
      const key = event.key.toLowerCase();
      if (!event.ctrlKey || event.altKey || event.metaKey)
        return;
      if (key === 'z' && !event.shiftKey)
        undo();
      else if ((key === 'z' && event.shiftKey) || (key === 'y' && !event.shiftKey))
        redo();
      else
        return;
      event.preventDefault();
    });
  }
  form.addEventListener('contextmenu', (event) => {
    if (event.target instanceof HTMLInputElement)
      return;
    event.preventDefault();
    const items = [];
    const undoCaption = engine.historyCaption(false);
    const redoCaption = engine.historyCaption(true);
    if (undoCaption !== null)
      items.push({ label: `Annuler « ${undoCaption} »`, action: undo });
    if (redoCaption !== null)
      items.push({ label: `Rétablir « ${redoCaption} »`, action: redo });
    if (items.length > 0)
      items.push('separator');
    items.push({ label: table.menuItem, action: () => showBox('information', table.applicationTitle, table.aboutText) });
    showMenu(items, event.clientX, event.clientY);
  });
}

// A press on the background, a label or a group box leaves the focus where
// it is, and only the left button gives a button the focus, as in the
// desktop window.
function keepFocusOnPresses(form) {
  form.addEventListener('mousedown', (event) => {
    const target = event.target;
    if (!(target instanceof HTMLInputElement) && !(target instanceof HTMLButtonElement && event.button === 0))
      event.preventDefault();
  });
}

// The keypad's decimal key types the decimal separator in an input cell.
function wireKeypadSeparator(engine, inputCells) {
  for (const cell of inputCells) {
    cell.addEventListener('keydown', (event) => {
      if (event.location !== KeyboardEvent.DOM_KEY_LOCATION_NUMPAD || !['.', ',', 'Decimal'].includes(event.key))
        return;
      event.preventDefault();
      cell.setRangeText(engine.separator, cell.selectionStart, cell.selectionEnd, 'end');
      cell.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }
}

async function start() {
  const engine = await Engine.load();
  engine.separator = startSeparator();
  const table = engine.windowTable();
  document.title = table.caption;
  const form = document.getElementById('Form1');
  const { controls, tabStops, hints } = buildWindow(table, form);
  const cells = new PageCells(engine, table, controls);
  const fail = (text) => showBox('error', table.applicationTitle, text, engine.quotedIn(text));
  const inputCells = new Set(cells.inputs.slice(0, 50));
  const buttonGroups = buttonGroupsOf(table, controls);

  installHints(hints);
  wireButtons({ engine, cells, table, controls, fail });
  installKeyboard({
    tabStops, inputCells, buttonGroups, isBlocked: boxIsOpen,
    afterMove: () => cells.run(() => engine.blankAfterMove()),
  });
  installClipboard({ engine, cells, fail });
  wireHistoryAndMenu({ engine, cells, table, form, buttons: buttonGroups.keys() });
  keepFocusOnPresses(form);
  wireKeypadSeparator(engine, inputCells);

  fitToViewport(form, table);
  focusByKey(cells.inputs[0]);
  // Offline after the first visit.
  navigator.serviceWorker?.register('service-worker.js');
  return { engine, cells };
}

// The started page, for whoever drives it.
export const ready = start();
