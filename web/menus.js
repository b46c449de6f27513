// SPDX-License-Identifier: GPL-3.0-or-later
// A popup menu of the page: the window's menu and a cell's editing menu.
// An item is { label, shortcut?, action } or { label, items } for a submenu,
// either with disabled: true to show it greyed and do nothing, or
// 'separator'. The menu closes on a choice, on Escape and on a click
// elsewhere; Up and Down move among its items, Right opens a submenu, Left
// closes it, Enter or Space chooses.

const menus = [];

function closeFrom(level) {
  while (menus.length > level) {
    const { element, returnFocus } = menus.pop();
    element.remove();
    if (menus.length === level && level === 0 && returnFocus instanceof HTMLElement)
      returnFocus.focus({ preventScroll: true });
  }
}

export function closeMenus() {
  closeFrom(0);
}

export function menuIsOpen() {
  return menus.length > 0;
}

function itemElements(element) {
  return [...element.querySelectorAll(':scope > [role="menuitem"]')];
}

function createItem(item, level) {
  if (item === 'separator') {
    const separator = document.createElement('div');
    separator.setAttribute('role', 'separator');
    return separator;
  }
  const entry = document.createElement('div');
  entry.setAttribute('role', 'menuitem');
  entry.tabIndex = -1;
  const label = document.createElement('span');
  label.textContent = item.label;
  entry.append(label);
  if (item.shortcut || item.items) {
    const side = document.createElement('span');
    side.textContent = item.items ? '\u25b8' : item.shortcut;
    side.setAttribute('aria-hidden', 'true');
    entry.append(side);
  }
  if (item.disabled) {
    entry.setAttribute('aria-disabled', 'true');
  } else if (item.items) {
    entry.setAttribute('aria-haspopup', 'menu');
    const open = () => {
      const box = entry.getBoundingClientRect();
      showMenuAt(item.items, box.right, box.top, level + 1);
    };
    entry.addEventListener('click', open);
    entry.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowRight') {
        event.preventDefault();
        open();
      }
    });
  } else {
    entry.addEventListener('click', () => {
      closeMenus();
      item.action();
    });
  }
  entry.addEventListener('pointerenter', () => {
    closeFrom(level + 1);
    entry.focus({ preventScroll: true });
  });
  return entry;
}

function showMenuAt(items, x, y, level) {
  closeFrom(level);
  const element = document.createElement('div');
  element.className = 'menu';
  element.setAttribute('role', 'menu');
  for (const item of items)
    element.append(createItem(item, level));
  element.addEventListener('keydown', (event) => {
    const entries = itemElements(element);
    const at = entries.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const step = event.key === 'ArrowDown' ? 1 : -1;
      entries[(at + step + entries.length) % entries.length].focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (at >= 0)
        entries[at].click();
    } else if (event.key === 'Escape' || (event.key === 'ArrowLeft' && level > 0)) {
      closeFrom(level);
      if (level > 0)
        itemElements(menus[level - 1].element).find((entry) => entry.getAttribute('aria-haspopup'))?.focus();
    } else if (event.key !== 'Tab') {
      return;
    } else {
      closeMenus();
    }
    event.preventDefault();
    event.stopPropagation();
  });
  document.body.append(element);
  // Inside the viewport, as the platform's menus open.
  const box = element.getBoundingClientRect();
  element.style.left = `${Math.max(0, Math.min(x, innerWidth - box.width))}px`;
  element.style.top = `${Math.max(0, Math.min(y, innerHeight - box.height))}px`;
  menus.push({ element, returnFocus: level === 0 ? document.activeElement : null });
  itemElements(element)[0]?.focus({ preventScroll: true });
}

export function showMenu(items, x, y) {
  showMenuAt(items, x, y, 0);
}

// A press outside every open menu closes them.
document.addEventListener('pointerdown', (event) => {
  if (!menus.some(({ element }) => element.contains(event.target)))
    closeMenus();
}, true);
