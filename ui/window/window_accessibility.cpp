// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/window/Unit1.h"

namespace matrices {

namespace {

// Answers with a window-role interface for a TForm1 and with null for another object, which leaves
// that object to the toolkit's other factories once this one is installed.
QAccessibleInterface* mainWindowInterface(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installWindowAccessibility() { QAccessible::installFactory(mainWindowInterface); }

}  // namespace matrices
