// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace matrices {

// The window's buttons take the focus only from a press of the left mouse
// button, so that a right-click that opens the window's menu leaves the
// focus where it was (the buttons' own focus policy is Tab only).
class ButtonMouseFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The keys of a focused button: Enter clicks it, as Space does; the arrows
// move among the buttons of its group box, wrapping around inside it. A key
// so used reaches no other control.
class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace matrices
