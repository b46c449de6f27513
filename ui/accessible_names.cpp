// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_names.h"

#include <QPushButton>
#include <QString>

#include "cells.h"
#include "text_field.h"
#include "window_table_qt.h"

namespace matrices {

namespace {

QString gridWords(Grid grid)
{
    if (grid == Grid::M)
        return QStringLiteral("matrice M");
    if (grid == Grid::N)
        return QStringLiteral("matrice N");
    return QString::fromUtf8("résultats");
}

// The message line is told apart first because it belongs to no grid; for a cell, dividing by the
// 25 cells of a grid gives its grid, so field 50 gives 2, the results.
QString fieldAccessibleName(int field)
{
    if (field == kEdit1)
        return QStringLiteral("ligne de message");
    return QString::fromStdString(fieldName(field)) + QStringLiteral(", ")
           + gridWords(static_cast<Grid>(field / 25));
}

}  // namespace

// Fields and buttons are found by object name, so the form must already have created them all
// under the names in the tables.
void setAccessibleNames(QWidget& form)
{
    for (int field = 0; field < kFieldCount; ++field) {
        auto* edit = form.findChild<TextField*>(QString::fromStdString(fieldName(field)));
        edit->setAccessibleName(fieldAccessibleName(field));
        // Copies the tooltip as it stands now; a tooltip set later would not reach the
        // description.
        edit->setAccessibleDescription(edit->toolTip());
    }
    for (const ButtonControl& control : kButtons) {
        auto* button = form.findChild<QPushButton*>(qText(control.name));
        button->setAccessibleName(qText(captionOf(control)));
        button->setAccessibleDescription(qText(control.hint));
    }
}

}  // namespace matrices
