// SPDX-License-Identifier: GPL-3.0-or-later
// Whole grids through the clipboard. A block pasted into a cell of grid M or
// N fills the grid from there (a text that is no block lands in the cell as
// typed); a single line pasted into any field lands without the line ends
// around it. Ctrl+Shift+C in a cell of M, N or R, or "Copier la matrice" in
// its editing menu, copies the whole grid as tab text and an HTML table, and
// "Copier la matrice comme" in another program's notation; in grid R,
// "Copier les valeurs exactes comme" copies the values of the last command,
// while the cells show them. The cells' editing menu also holds the field's
// own entries.
import { CopyForm } from './engine.js';
import { showMenu } from './menus.js';

// A grid's own copy, besides its text and HTML table: pasted back, its texts
// come back whole, blanks around them included.
const gridCopyFormat = 'application/x-matrices5x5-grid';

const notations = [
  ['Octave / MATLAB', CopyForm.octave],
  ['Python (NumPy)', CopyForm.numpy],
  ['LaTeX', CopyForm.latex],
];

function isCopyGridKey(event) {
  return event.ctrlKey && event.shiftKey && !event.altKey && !event.metaKey && event.code === 'KeyC';
}

// `cells`: the page's cells (field of an input, run); `fail`: shows the
// error box of a failed step.
export function installClipboard({ engine, cells, fail }) {
  let pendingCopy = null;

  // The browser hands the page the clipboard only inside a copy event.
  document.addEventListener('copy', (event) => {
    if (!pendingCopy)
      return;
    for (const [type, data] of Object.entries(pendingCopy))
      event.clipboardData.setData(type, data);
    pendingCopy = null;
    event.preventDefault();
  }, true);

  const copyGrid = (grid, form) => {
    const copy = cells.run(() => engine.copy(grid, form));
    if (copy.failure !== undefined)
      return fail(copy.failure);
    if (form === CopyForm.text) {
      const html = cells.run(() => engine.copy(grid, CopyForm.html)).text;
      pendingCopy = { 'text/plain': copy.text, 'text/html': html, [gridCopyFormat]: copy.text };
    } else {
      pendingCopy = { 'text/plain': copy.text };
    }
    document.execCommand('copy');
    pendingCopy = null;
  };

  const copyResults = (form) => {
    const copy = engine.copyResults(form);
    if (copy.failure !== undefined)
      return fail(copy.failure);
    pendingCopy = { 'text/plain': copy.text };
    document.execCommand('copy');
    pendingCopy = null;
  };

  const insertText = (cell, text) => {
    cell.setRangeText(text, cell.selectionStart, cell.selectionEnd, 'end');
    cell.dispatchEvent(new Event('input', { bubbles: true }));
  };

  // True when the text went in as a block or as one line without its line
  // ends (or failed as a block).
  const pasteBlock = (cell, text, isGridCopy) => {
    const outcome = cells.run(() => engine.paste(cells.fieldOf(cell), text, isGridCopy));
    if (outcome === 'none')
      return false;
    if (outcome.line !== undefined)
      insertText(cell, outcome.line);
    else if (outcome !== 'done')
      fail(outcome);
    return true;
  };

  const pasteText = (cell, text) => {
    if (cells.isInput(cell) && pasteBlock(cell, text, false))
      return;
    insertText(cell, engine.pastedLine(text) ?? text);
  };

  // Grid R and the message line take a single line without its line ends.
  for (const field of [...cells.inputs.slice(50, 75), cells.inputs[cells.messageField]]) {
    field.addEventListener('paste', (event) => {
      const line = engine.pastedLine(event.clipboardData.getData('text/plain'));
      if (line === null)
        return;
      event.preventDefault();
      insertText(field, line);
    });
  }

  for (const cell of cells.inputs.slice(0, 75)) {
    cell.addEventListener('keydown', (event) => {
      if (isCopyGridKey(event)) {
        event.preventDefault();
        copyGrid(cells.gridOf(cell), CopyForm.text);
      }
    });
    if (cells.isInput(cell)) {
      cell.addEventListener('paste', (event) => {
        const gridCopy = event.clipboardData.getData(gridCopyFormat);
        const text = gridCopy || event.clipboardData.getData('text/plain');
        if (pasteBlock(cell, text, gridCopy !== ''))
          event.preventDefault();
      });
    }
    cell.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      cell.focus();
      const grid = cells.gridOf(cell);
      const hasSelection = cell.selectionStart !== cell.selectionEnd;
      const edit = (command) => () => {
        cell.focus();
        document.execCommand(command);
      };
      showMenu([
        ...(hasSelection ? [{ label: 'Couper', shortcut: 'Ctrl+X', action: edit('cut') },
                            { label: 'Copier', shortcut: 'Ctrl+C', action: edit('copy') }] : []),
        { label: 'Coller', shortcut: 'Ctrl+V', action: async () => {
          cell.focus();
          pasteText(cell, await navigator.clipboard.readText());
        } },
        ...(hasSelection ? [{ label: 'Supprimer', action: edit('delete') }] : []),
        'separator',
        { label: 'Tout sélectionner', shortcut: 'Ctrl+A', action: () => cell.select() },
        'separator',
        { label: 'Copier la matrice', shortcut: 'Ctrl+Maj+C', action: () => copyGrid(grid, CopyForm.text) },
        { label: 'Copier la matrice comme', items: notations.map(([label, form]) => (
          { label, action: () => copyGrid(grid, form) })) },
        ...(grid === 2 ? [{
          label: 'Copier les valeurs exactes comme',
          disabled: !cells.run(() => engine.resultsShown()),
          items: notations.map(([label, form]) => ({ label, action: () => copyResults(form) })),
        }] : []),
      ], event.clientX, event.clientY);
    });
  }
}
