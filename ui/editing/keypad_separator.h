// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace matrices {

// Watches the input cells: the decimal key of the numeric keypad types the
// decimal separator, whatever character the keyboard gives that key.
class KeypadSeparator : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace matrices
