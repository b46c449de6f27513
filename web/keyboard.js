// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard. In the 50 input cells (and in the window itself
// while no control holds the focus) Enter, Page Down, Right and Down move the
// focus to the next tab stop, Page Up, Left and Up to the previous one,
// whatever Shift, Ctrl or Alt, and each such move then blanks the results and
// the message line. Tab and Shift+Tab move along the same tab stops, wrapping
// around at both ends, and blank nothing. The arrows move among the buttons
// of one group box. A text field reached by a key has its whole text
// selected.

const forwardKeys = new Set(['Enter', 'PageDown', 'ArrowRight', 'ArrowDown']);
const backwardKeys = new Set(['PageUp', 'ArrowLeft', 'ArrowUp']);

function direction(key) {
  if (forwardKeys.has(key))
    return 1;
  if (backwardKeys.has(key))
    return -1;
  return 0;
}

export function focusByKey(element) {
  element.focus();
  if (element instanceof HTMLInputElement)
    element.select();
}

// The next (step 1) or previous (step -1) of `stops` after `current`; with
// no current control, forward begins with the first and backward with the
// last.
function neighbour(stops, current, step) {
  const at = stops.indexOf(current);
  const from = at < 0 ? (step > 0 ? -1 : 0) : at;
  return stops[(from + step + stops.length) % stops.length];
}

// `inputCells`: the 50 input cells; `buttonGroups`: each button's group's
// buttons in tab order; `afterMove`: blanks grid R and the message line;
// `isBlocked`: while a box is open, nothing here acts.
export function installKeyboard({ tabStops, inputCells, buttonGroups, afterMove, isBlocked }) {
  const move = (current, step) => {
    focusByKey(neighbour(tabStops, current, step));
    afterMove();
  };

  document.addEventListener('keydown', (event) => {
    if (isBlocked() || event.isComposing || event.defaultPrevented)
      return;
    const target = event.target;
    const noControl = target === document.body || target === document.documentElement;
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey
        && (noControl || tabStops.includes(target))) {
      event.preventDefault();
      focusByKey(neighbour(tabStops, noControl ? null : target, event.shiftKey ? -1 : 1));
      return;
    }
    const step = direction(event.key);
    if (step === 0)
      return;
    if (noControl || inputCells.has(target)) {
      event.preventDefault();
      move(noControl ? null : target, step);
    } else if (buttonGroups.has(target) && event.key.startsWith('Arrow')) {
      event.preventDefault();
      focusByKey(neighbour(buttonGroups.get(target), target, step));
    }
  });
}
