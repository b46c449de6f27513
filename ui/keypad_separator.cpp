/*
 * Turns the period or comma typed on the numeric keypad into the program's decimal separator and
 * swallows the key; the cast requires that each object watched be a QLineEdit.
 */
#include "keypad_separator.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "decimal_separator.h"

namespace matrices {

bool KeypadSeparator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::KeypadModifier) || (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma))
        return false;
    static_cast<QLineEdit*>(watched)->insert(QString::fromStdString(SeparateurDecimal()));
    return true;
}

}  // namespace matrices
