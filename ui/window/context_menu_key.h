// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace matrices {

// Watches the window: Shift+F10 opens the context menu of the control that
// holds the focus, as a right-click on it would (a text field's editing menu,
// the window's menu on a button or the background), placed at the caret or
// the control's middle. The Menu key does the same through the platform.
class ContextMenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace matrices
