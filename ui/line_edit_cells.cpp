// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_edit_cells.h"

namespace matrices {

std::string LineEditCells::text(int field) const
{
    return fields_.at(field)->text().toStdString();
}

void LineEditCells::setText(int field, std::string_view text)
{
    QLineEdit* edit = fields_.at(field);
    edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // A written text shows from its first character, sign and all, however
    // wide it is; the caret stands before it.
    edit->setCursorPosition(0);
}

void LineEditCells::clearMessage()
{
    fields_[kEdit1]->clear();
}

}  // namespace matrices
