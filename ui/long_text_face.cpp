// SPDX-License-Identifier: GPL-3.0-or-later
#include "long_text_face.h"

#include <QFont>
#include <QLineEdit>

namespace matrices {

// A field's font is replaced only when the length calls for another shaping strategy.
// prepareForInsertion() does this ahead of a text, and followTextLength() after each change.
void setFaceForLength(QLineEdit* field, qsizetype length)
{
    const QFont::StyleStrategy strategy = length > kUnshapedFromLength ? QFont::PreferNoShaping : QFont::PreferDefault;
    if (field->font().styleStrategy() == strategy)
        return;
    QFont font = field->font();
    font.setStyleStrategy(strategy);
    field->setFont(font);
}

void prepareForInsertion(QLineEdit* field, qsizetype inserted)
{
    // The selection goes as the text lands: 10000 characters with 5 selected and 5 inserted stay
    // at 10000, not above the limit.
    const qsizetype length = field->text().size() - field->selectionLength() + inserted;
    if (length > kUnshapedFromLength)
        setFaceForLength(field, length);
}

void followTextLength(QLineEdit* field)
{
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field](const QString& text) { setFaceForLength(field, text.size()); });
}

}  // namespace matrices
