// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace matrices {

// The program's application object. Memory that runs out while an event is
// handled, where no command's failure display reports it, ends the program
// with one French line on standard error and exit status 1, not with an
// abort.
class MatricesApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace matrices
