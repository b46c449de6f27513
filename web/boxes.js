// SPDX-License-Identifier: GPL-3.0-or-later
// The error box and the About box: one modal dialog with a title, an icon,
// a message and a single OK button. While it is open the window behind it
// is inert; the focus is on OK, and back where it was once the box closes.
// The message is only ever text.

const dialog = document.getElementById('messageBox');
const title = document.getElementById('messageBoxTitle');
const message = document.getElementById('messageBoxText');
const ok = document.getElementById('messageBoxOk');

ok.addEventListener('click', () => dialog.close());
// A press outside the box (on its backdrop, which is the dialog itself) or
// on its frame leaves the focus on OK; the message can still be selected.
document.addEventListener('mousedown', (event) => {
  if (dialog.open && !ok.contains(event.target) && !message.contains(event.target))
    event.preventDefault();
}, true);
dialog.addEventListener('focusin', (event) => {
  if (event.target === dialog)
    ok.focus();
});
// OK is the box's one control: Tab leaves it where it is.
dialog.addEventListener('keydown', (event) => {
  if (event.key === 'Tab')
    event.preventDefault();
});

// The open box's message, as the engine wrote it.
let boxText = '';

// Ctrl+C in the box copies its whole message, unless a part of it is
// selected.
dialog.addEventListener('copy', (event) => {
  if (!document.getSelection().isCollapsed)
    return;
  event.clipboardData.setData('text/plain', boxText);
  event.preventDefault();
});

export function boxIsOpen() {
  return dialog.open;
}

// The open box's message as the engine wrote it: what Ctrl+C copies.
export function boxMessage() {
  return boxText;
}

// A character that shows as nothing: a format character (U+FEFF, U+200B, a
// bidirectional control), a line or paragraph separator, a control other
// than the line feed.
const showsAsNothing = /[\p{Cf}\p{Zl}\p{Zp}\p{Cc}]/gu;

// Each such character of a cell text as a marker naming it, "‹U+FEFF›", so
// that the user sees what stopped the reading.
function withVisibleInvisibles(text) {
  return text.replace(showsAsNothing, (c) => (c === '\n' ? c
    : `‹U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}›`));
}

// The message in three parts, a quoted cell text isolated in the middle, so
// that right-to-left characters typed into a cell leave the sentence around
// them as it reads, its invisible characters named.
function showMessage(text, quoted) {
  boxText = text;
  message.replaceChildren();
  if (!quoted) {
    message.textContent = text;
    return;
  }
  const isolated = document.createElement('bdi');
  isolated.textContent = withVisibleInvisibles(text.slice(quoted.start, quoted.end));
  message.append(text.slice(0, quoted.start), isolated, text.slice(quoted.end));
}

// Resolves once the box is closed. `kind` is 'error' or 'information';
// `quoted`, where the message quotes a cell's text, as string offsets.
export function showBox(kind, boxTitle, text, quoted = null) {
  return new Promise((resolve) => {
    const previous = document.activeElement;
    dialog.className = kind;
    dialog.setAttribute('role', kind === 'error' ? 'alertdialog' : 'dialog');
    title.textContent = boxTitle;
    showMessage(text, quoted);
    dialog.addEventListener('close', () => {
      if (previous instanceof HTMLElement)
        previous.focus({ preventScroll: true });
      resolve();
    }, { once: true });
    dialog.showModal();
    ok.focus();
  });
}
