// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_edit_cells.h"

#include <QAccessible>

#include "long_text_face.h"

namespace matrices {

namespace {

// Whether writing the text into the field would change nothing that a user
// or an assistive technology can observe: the field shows that very text,
// with no selection and its caret where a write leaves it (before the first
// character), nothing to undo or redo, and no focus, so that no input
// method's composition is under way. A write sends assistive technologies a
// text event even when the text stays the same, so none may be listening.
bool writeChangesNothing(const QLineEdit& edit, const QString& text)
{
    return !QAccessible::isActive() && !edit.hasFocus() && !edit.hasSelectedText() && !edit.isUndoAvailable()
        && !edit.isRedoAvailable() && !edit.isModified() && edit.cursorPosition() == 0
        && edit.text() == text;
}

}  // namespace

std::string_view LineEditCells::text(int field) const
{
    const QByteArray utf8 = fields_.at(field)->text().toUtf8();
    return readings_.at(field).assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void LineEditCells::setText(int field, std::string_view text)
{
    QLineEdit* edit = fields_.at(field);
    const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (writeChangesNothing(*edit, written))
        return;
    setFaceForLength(edit, written.size());
    edit->setText(written);
    // A written text shows from its first character, sign and all, however
    // wide it is; the caret stands before it.
    edit->setCursorPosition(0);
}

void LineEditCells::clearMessage()
{
    fields_[kEdit1]->clear();
}

}  // namespace matrices
