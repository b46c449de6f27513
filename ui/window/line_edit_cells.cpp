// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/line_edit_cells.h"

namespace matrices {

namespace {

// Whether writing the text into the field would change nothing that a user
// or an assistive technology can observe: the field shows that very text,
// with no selection and its caret where a write leaves it (before the first
// character), nothing to undo or redo, and no focus, so that no input
// method's composition is under way.
bool writeChangesNothing(const TextField& edit, const QString& text)
{
    return !edit.hasFocus() && !edit.hasSelectedText() && !edit.isUndoAvailable()
        && !edit.isRedoAvailable() && edit.cursorPosition() == 0 && edit.text() == text;
}

}  // namespace

std::string_view LineEditCells::text(int field) const
{
    const QByteArray utf8 = currentText(field).toUtf8();
    return readings_.at(field).assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

void LineEditCells::setText(int field, std::string_view text)
{
    const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (field == kEdit1)
        messageWritten_ = true;
    if (keeping_) {
        kept_.at(field) = {written, false};
        return;
    }
    write(field, written);
}

void LineEditCells::clearMessage()
{
    if (keeping_) {
        kept_[kEdit1].cleared = true;
        return;
    }
    fields_[kEdit1]->clear();
}

void LineEditCells::keepWrites()
{
    kept_ = {};
    keeping_ = true;
    messageWritten_ = false;
}

void LineEditCells::dropKeptWrites()
{
    keeping_ = false;
    kept_ = {};
}

void LineEditCells::applyKeptWrites()
{
    keeping_ = false;
    for (int field = 0; field < kFieldCount; ++field) {
        KeptWrite& kept = kept_[field];
        if (kept.text)
            write(field, *kept.text);
        if (kept.cleared)
            fields_[field]->clear();
        kept = {};
    }
}

QString LineEditCells::currentText(int field) const
{
    const KeptWrite& kept = kept_.at(field);
    if (keeping_ && kept.cleared)
        return QString();
    if (keeping_ && kept.text)
        return *kept.text;
    return fields_.at(field)->text();
}

void LineEditCells::write(int field, const QString& text)
{
    TextField* edit = fields_.at(field);
    if (writeChangesNothing(*edit, text))
        return;
    // A written text shows from its first character, sign and all, however
    // wide it is; the caret stands before it.
    edit->setTextCaretAtStart(text);
}

}  // namespace matrices
