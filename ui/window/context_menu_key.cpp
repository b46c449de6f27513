// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace matrices {

// A control passes Shift+F10 on to the window, where this sees it.
bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Shift and nothing else, so Ctrl+Shift+F10 fails the comparison and
    // goes on to its usual handling.
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const QPoint position = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, position, target->mapToGlobal(position), key->modifiers());
    // sendEvent() delivers before it returns, so the event can live on the stack. The key counts
    // as used even if the target ignores the menu event.
    QApplication::sendEvent(target, &menu);
    return true;
}

}  // namespace matrices
