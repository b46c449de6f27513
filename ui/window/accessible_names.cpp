// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/accessible_names.h"

#include <QPushButton>
#include <QString>

#include "engine/worksheet/cells.h"
#include "ui/text_field/text_field.h"
#include "window_table/window_texts.h"
#include "ui/window/window_table_qt.h"

namespace matrices {

// Finds each text field and button below the form by its object name and copies its texts once, so
// the controls must already exist, under those names, when this runs.
void setAccessibleNames(QWidget& form)
{
    for (int field = 0; field < kFieldCount; ++field) {
        auto* edit = form.findChild<TextField*>(QString::fromStdString(fieldName(field)));
        edit->setAccessibleName(QString::fromStdString(fieldAccessibleName(field)));
        // Copied as it stands now, so the tooltip must be set before this call.
        edit->setAccessibleDescription(edit->toolTip());
    }
    for (const ButtonControl& control : kButtons) {
        auto* button = form.findChild<QPushButton*>(qText(control.name));
        button->setAccessibleName(qText(captionOf(control)));
        button->setAccessibleDescription(qText(control.hint));
    }
}

}  // namespace matrices
