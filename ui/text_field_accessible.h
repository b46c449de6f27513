// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace matrices {

// What assistive technologies see of a TextField: an editable text they can
// read, select, move the caret in and edit, each edit going through the field
// as the user's would.
QAccessibleInterface* accessibleTextField(const QString& className, QObject* object);

}  // namespace matrices
