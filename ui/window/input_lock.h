// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QMetaObject>
#include <QString>

class QAction;
class QWidget;

namespace matrices {

class TextField;

// Holds a window against every kind of input while a modal box is open over
// it. Keys and the mouse go to the box already; this also stops what reaches
// the controls by other paths, such as an assistive technology pressing a
// button, choosing a menu item or setting a field's text:
// - every control tells assistive technologies that it cannot take the focus
//   (the controls look as they did), and every action of the window is
//   disabled;
// - a text that is set into a field all the same is put back at once.
// The box itself, a child of the window, and its controls are left as they
// are, so that its button takes the focus and the keys. Commands are held
// back where they are run. When the lock ends, every control and action is
// as it was.
class WindowInputLock {
public:
    WindowInputLock(QWidget& window, const QWidget& box);
    ~WindowInputLock();

    WindowInputLock(const WindowInputLock&) = delete;
    WindowInputLock& operator=(const WindowInputLock&) = delete;

private:
    struct HeldControl {
        QWidget* widget;
        Qt::FocusPolicy policy;
    };
    // A field's text with its caret and selection.
    struct HeldField {
        explicit HeldField(TextField* edit);
        void putBack() const;

        TextField* edit;
        QString text;
        int cursor;
        int selectionStart;
        int selectionLength;
    };

    std::vector<HeldControl> controls_;
    std::vector<QAction*> actions_;
    std::vector<QMetaObject::Connection> guards_;
};

}  // namespace matrices
