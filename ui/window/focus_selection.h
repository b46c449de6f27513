// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace matrices {

// Watches the text fields: one that receives the focus by a press of a mouse
// button other than the left one (a right-click opening its editing menu)
// has its whole text selected, as it has when the keyboard brings the focus.
// Only the left button places the caret and selects nothing.
class FocusSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace matrices
