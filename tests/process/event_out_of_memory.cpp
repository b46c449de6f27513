// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the program's application object and makes the handling of one event
// run out of memory outside any command.

#include <new>

#include <QEvent>
#include <QObject>

#include "ui/program/out_of_memory.h"

namespace {

class Greedy : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::bad_alloc();
        return QObject::event(event);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    matrices::MatricesApplication application(argc, argv);
    Greedy greedy;
    QCoreApplication::postEvent(&greedy, new QEvent(QEvent::User));
    return matrices::MatricesApplication::exec();
}
