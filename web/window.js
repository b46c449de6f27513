// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, created from the window's table as the engine's
// module gives it: every label, text field, group box and button at its
// position, with its caption, hint, font and colour. They are created in
// the table's order, the window-wide tab order, each group box holding its
// own controls; the labels come last and take no focus.

function place(element, control) {
  const style = element.style;
  style.left = `${control.left}px`;
  style.top = `${control.top}px`;
  style.width = `${control.width}px`;
  style.height = `${control.height}px`;
  if (control.font) {
    style.fontSize = `${control.font.size}px`;
    style.fontWeight = control.font.bold ? 'bold' : 'normal';
    style.fontStyle = control.font.italic ? 'italic' : 'normal';
  }
  if (control.colour)
    style.color = control.colour;
}

function createControl(control) {
  switch (control.kind) {
    case 'field': {
      const input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.setAttribute('aria-label', control.accessibleName);
      return input;
    }
    case 'button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = control.caption;
      return button;
    }
    case 'groupBox': {
      const box = document.createElement('div');
      box.className = 'group-box';
      box.setAttribute('role', 'group');
      const caption = document.createElement('span');
      caption.className = 'group-box-caption';
      caption.id = `${control.name}-caption`;
      caption.textContent = control.caption;
      box.setAttribute('aria-labelledby', caption.id);
      box.append(caption);
      return box;
    }
    default: {
      const label = document.createElement('div');
      label.className = 'label';
      label.textContent = control.caption;
      return label;
    }
  }
}

// The window inside `form`: its controls by name, the tab stops in the
// window-wide order, and each control that has a hint with its hint.
export function buildWindow(table, form) {
  const controls = new Map();
  const tabStops = [];
  const hints = new Map();
  form.style.width = `${table.width}px`;
  form.style.height = `${table.height}px`;
  for (const control of table.controls) {
    const element = createControl(control);
    element.id = control.name;
    element.classList.add('control');
    place(element, control);
    if (control.hint)
      hints.set(element, control.hint);
    (control.parent ? controls.get(control.parent) : form).append(element);
    controls.set(control.name, element);
    if (control.kind === 'field' || control.kind === 'button')
      tabStops.push(element);
  }
  return { controls, tabStops, hints };
}
