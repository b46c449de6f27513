#include "accessible_names.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "cells.h"

namespace {

QString gridWords(matrices::Grid grid)
{
    if (grid == matrices::Grid::M)
        return QStringLiteral("matrice M");
    if (grid == matrices::Grid::N)
        return QStringLiteral("matrice N");
    return QString::fromUtf8("résultats");
}

QString fieldAccessibleName(int field)
{
    if (field == matrices::kEdit1)
        return QStringLiteral("ligne de message");
    return QString::fromStdString(matrices::fieldName(field)) + QStringLiteral(", ")
           + gridWords(static_cast<matrices::Grid>(field / 25));
}

}  // namespace

void setAccessibleNames(QWidget& form)
{
    for (int field = 0; field < matrices::kFieldCount; ++field) {
        auto* edit = form.findChild<QLineEdit*>(QString::fromStdString(matrices::fieldName(field)));
        edit->setAccessibleName(fieldAccessibleName(field));
        edit->setAccessibleDescription(edit->toolTip());
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(button->toolTip());
    }
}
