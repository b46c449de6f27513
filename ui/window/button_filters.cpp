// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/button_filters.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace matrices {

namespace {

// The next or previous button of the same group box in the tab order,
// wrapping around inside the group box.
QWidget* buttonBeside(QPushButton* button, bool forward)
{
    // The focus chain is a ring, so the walk comes back to the button itself at the latest: it
    // ends, and a button alone in its group box is its own neighbour.
    QWidget* widget = button;
    do
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    while (widget->parentWidget() != button->parentWidget() || !qobject_cast<QPushButton*>(widget));
    return widget;
}

}  // namespace

// The focus is set before the press goes on to the button: the base filter returns false and
// swallows nothing.
bool ButtonMouseFocus::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        button->setFocus(Qt::MouseFocusReason);
    return QObject::eventFilter(watched, event);
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning true ends the key press here, so neither the button nor its parents handle it
        // again.
        button->click();
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        buttonBeside(button, true)->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        buttonBeside(button, false)->setFocus(Qt::BacktabFocusReason);
        return true;
    // Other keys, such as Space and Tab, go on to the button's own handling.
    default:
        return false;
    }
}

}  // namespace matrices
