// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/input_lock.h"

#include <QAction>
#include <QSignalBlocker>
#include <QWidget>

#include "ui/text_field/text_field.h"

namespace matrices {

// Records the window's state, locks it and later restores it from the records. The constructor
// notes focus policies and enabled actions as it switches them off, and ties a snapshot of each
// field to its textChanged signal. The destructor works through raw pointers, so the recorded
// widgets and actions must outlive the lock.
WindowInputLock::HeldField::HeldField(TextField* edit)
    : edit(edit),
      text(edit->text()),
      cursor(edit->cursorPosition()),
      selectionStart(edit->selectionStart()),
      selectionLength(edit->selectionLength())
{
}

void WindowInputLock::HeldField::putBack() const
{
    // Unblocked, the setText() below could emit textChanged and enter this method again.
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    // A caret at the start marks a backward selection: start 2, length 3, caret 2 becomes
    // setSelection(5, -3), which leaves the caret at 2.
    if (selectionStart < 0)
        edit->setCursorPosition(cursor);
    else if (cursor == selectionStart)
        edit->setSelection(selectionStart + selectionLength, -selectionLength);
    else
        edit->setSelection(selectionStart, selectionLength);
}

namespace {

bool isWithin(const QObject* object, const QWidget& box)
{
    for (; object; object = object->parent())
        if (object == &box)
            return true;
    return false;
}

}  // namespace

WindowInputLock::WindowInputLock(QWidget& window, const QWidget& box)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow() && control->focusPolicy() != Qt::NoFocus && !isWithin(control, box)) {
            controls_.push_back({control, control->focusPolicy()});
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        // Actions already disabled are not recorded, so the destructor's setEnabled(true) cannot
        // switch them on.
        if (action->isEnabled() && !isWithin(action, box)) {
            action->setEnabled(false);
            actions_.push_back(action);
        }
    }
    for (TextField* edit : window.findChildren<TextField*>()) {
        const HeldField field(edit);
        // The snapshot is captured by value, since field is gone after this turn of the loop.
        guards_.push_back(QObject::connect(edit, &TextField::textChanged, [field] { field.putBack(); }));
    }
}

WindowInputLock::~WindowInputLock()
{
    for (const QMetaObject::Connection& guard : guards_)
        QObject::disconnect(guard);
    for (QAction* action : actions_)
        action->setEnabled(true);
    for (const HeldControl& control : controls_)
        control.widget->setFocusPolicy(control.policy);
}

}  // namespace matrices
