// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/focus_selection.h"

#include <QFocusEvent>
#include <QGuiApplication>

#include "ui/text_field/text_field.h"

namespace matrices {

// Tells a left press from other mouse focus by the buttons held at that moment, since a FocusIn
// event carries only its reason; the event is passed on, so the field still handles it.
bool FocusSelection::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason
        && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        if (auto* edit = qobject_cast<TextField*>(watched))
            edit->selectAll();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace matrices
