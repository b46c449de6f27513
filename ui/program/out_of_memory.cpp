// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/out_of_memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace matrices {

// Catches a bad_alloc from an event's handling before it leaves the event loop, and counts the
// event as handled once the report is made.
bool MatricesApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // An event loop run by the handler comes back through notify, where reporting_ is then
        // true.
        if (!outOfMemory_ || reporting_)
            endForLackOfMemory();
    }
    reporting_ = true;
    try {
        outOfMemory_();
    } catch (const std::bad_alloc&) {
        endForLackOfMemory();
    }
    reporting_ = false;
    return true;
}

void MatricesApplication::endForLackOfMemory()
{
    std::fputs("matrices : mémoire insuffisante, le programme s'arrête.\n", stderr);
    std::_Exit(1);
}

}  // namespace matrices
