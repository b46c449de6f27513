// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QApplication>

namespace matrices {

// The program's application object. Memory that runs out while an event is
// handled, outside a command, is reported by the window's out-of-memory
// handler (its error box), after which the program goes on as the event's
// handler left it. Without a handler, or when the handler itself runs out,
// the program ends with one French line on standard error and exit status 1,
// not with an abort.
class MatricesApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // Empty: no handler.
    void setOutOfMemoryHandler(std::function<void()> handler) { outOfMemory_ = std::move(handler); }

private:
    [[noreturn]] static void endForLackOfMemory();

    std::function<void()> outOfMemory_;
    // Whether the handler is running: memory that runs out again meanwhile
    // ends the program.
    bool reporting_ = false;
};

}  // namespace matrices
