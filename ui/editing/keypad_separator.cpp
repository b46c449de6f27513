// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/keypad_separator.h"

#include <QKeyEvent>

#include "engine/numbers/decimal_separator.h"
#include "ui/text_field/text_field.h"

namespace matrices {

// Puts the text of SeparateurDecimal() in place of the selection or at the cursor, and consumes
// the press so that the key's own character is not typed as well.
bool KeypadSeparator::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<TextField*>(watched);
    if (!cell || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Without the keypad flag, the main keyboard's period and comma would be converted too.
    if (!(key->modifiers() & Qt::KeypadModifier) || (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma))
        return false;
    cell->insert(QString::fromStdString(SeparateurDecimal()));
    return true;
}

}  // namespace matrices
