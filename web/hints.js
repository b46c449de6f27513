// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' hints: a hint shows once the mouse has rested 500 ms on its
// control, below the pointer in the tooltip's colours, and goes away after
// 2500 ms, when the mouse leaves or a button or key is pressed. Assistive
// technologies read it as the control's description.

const wakeUpDelay = 500;
const showDuration = 2500;

export function installHints(controls) {
  const tip = document.createElement('div');
  tip.className = 'hint';
  tip.setAttribute('aria-hidden', 'true');
  tip.hidden = true;
  document.body.append(tip);
  let timer = 0;

  const hide = () => {
    clearTimeout(timer);
    tip.hidden = true;
  };

  for (const [element, hint] of controls) {
    element.setAttribute('aria-description', hint);
    let x = 0;
    let y = 0;
    const rest = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        tip.textContent = hint;
        tip.hidden = false;
        tip.style.left = `${Math.min(x, innerWidth - tip.offsetWidth)}px`;
        tip.style.top = `${Math.min(y + 20, innerHeight - tip.offsetHeight)}px`;
        timer = setTimeout(hide, showDuration);
      }, wakeUpDelay);
    };
    element.addEventListener('pointermove', (event) => {
      x = event.clientX;
      y = event.clientY;
      if (tip.hidden)
        rest();
    });
    element.addEventListener('pointerleave', hide);
  }
  document.addEventListener('pointerdown', hide, true);
  document.addEventListener('keydown', hide, true);
}
