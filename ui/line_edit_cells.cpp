// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_edit_cells.h"

namespace matrices {

std::string LineEditCells::text(int field) const
{
    return fields_.at(field)->text().toStdString();
}

void LineEditCells::setText(int field, const std::string& text)
{
    fields_.at(field)->setText(QString::fromStdString(text));
}

void LineEditCells::clearMessage()
{
    fields_[kEdit1]->clear();
}

}  // namespace matrices
