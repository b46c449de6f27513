// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "ui/text_field/line_text.h"

class QAccessibleInterface;
class QObject;

namespace matrices {

class TextField;

// What assistive technologies see of a TextField: an editable text they can
// read, select, move the caret in and edit. Every call answers as the
// toolkit's line edit answers it, and an edit through the interface replaces
// the field's whole text, as the line edit's does.
QAccessibleInterface* accessibleTextField(const QString& className, QObject* object);

// What a field tells assistive technologies when its text, caret or
// selection changes: the events the toolkit's line edit sends, in its order.
// Each is given the caret and anchor the field had before the change; nothing
// is sent while no assistive technology listens.
// A new text as a whole.
void tellTextSet(TextField& field, const QString& oldText, int oldCursor, int oldAnchor);
// An edit, one or more changes in the order they were made: typed,
// deleted, pasted, undone or redone.
void tellTextEdited(TextField& field, const LineText::Changes& changes, int oldCursor, int oldAnchor);
// A move of the caret; `selecting` when it set or extended the selection.
void tellCaretMoved(TextField& field, int oldCursor, int oldAnchor, bool selecting);

}  // namespace matrices
