// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_field/text_field_accessible.h"

#include <QAccessibleWidget>

#include "ui/text_field/text_field.h"

namespace matrices {

namespace {

// Joins a TextField to the toolkit's accessibility layer in both directions. Inward, an adapter
// answers queries and carries out requests through the field's public methods; it keeps no copy of
// the text, caret or selection, so each answer is read from the field when asked. Outward, the
// tell functions send events: they must run after the field has changed, since they read the new
// state from it and compare it with the old caret and anchor they are given. The factory hands out
// the adapter for objects whose class name matches.
class AccessibleTextField : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextField(TextField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // Each interface is a separate base at its own address in the object, so the pointer must be
    // cast to that base before it becomes void*; a plain `this` would point to the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // The field has one selection, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    // Offsets 2 and 5 select 3 characters from 2. Reversed offsets, 5 and 2, give a length of -3:
    // the same characters backwards, with the caret at 2.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    // A position past the end is no position: the caret stays.
    void setCursorPosition(int position) override
    {
        if (position <= characterCount())
            field()->setCursorPosition(qMax(0, position));
    }
    QString text(int startOffset, int endOffset) const override
    {
        // QString::mid() takes a negative length as "to the end", so a reversed range has to be
        // turned away first.
        if (startOffset > endOffset)
            return QString();
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The interface speaks in screen coordinates. A null rectangle, for a character out of
        // sight, is passed on untouched so that it gains no screen position.
        const QRect rect = field()->characterRect(offset);
        return rect.isNull() ? rect : rect.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override { return field()->positionAt(field()->mapFromGlobal(point)); }
    // The substring comes into sight as the caret passes its end, then its
    // start.
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The start comes last, so the caret is left there. An end past the text is ignored by
        // setCursorPosition().
        setCursorPosition(endIndex);
        setCursorPosition(startIndex);
    }
    // The whole text is one run of the same attributes (none). The line
    // edit gives a run of no length at the offset, which a screen reader
    // takes for a run to its next character, and so reads a text short of
    // its last character.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // The toolkit's own search for a word or a sentence never ends at the
    // very end of the text: there, the one that ends the text is given, and
    // past the end, nothing.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        // An offset of -2 stands for the caret. It is resolved before the comparison with the
        // count, which would otherwise take it for a position before the end.
        if (offset == -2)
            offset = cursorPosition();
        const int count = characterCount();
        if ((boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary) && offset >= count) {
            if (count == 0 || offset > count) {
                *startOffset = *endOffset = -1;
                return QString();
            }
            // In "one two", offset 7 becomes 6, inside "two"; offset 8 has already been answered
            // with -1 for both ends.
            offset = count - 1;
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // text() returns a copy, which is changed and set as a new text: the caret goes to its
        // end, and the selection and the undo steps are gone.
        field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // The end offset is exclusive: replacing 1 to 3 of "abcd" by "X" gives "aXd".
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a TextField. Callers use the
    // result unchecked, so the field must still exist.
    TextField* field() const { return static_cast<TextField*>(object()); }
};

// Taken by reference, the event keeps its derived type; it stays the caller's and lives until the
// call returns.
void tell(QAccessibleEvent&& event)
{
    QAccessible::updateAccessibility(&event);
}

// The selection as it stands, with the caret; -1 for both ends without one.
void tellSelection(TextField& field)
{
    const int start = field.selectionStart();
    QAccessibleTextSelectionEvent event(&field, start, start < 0 ? -1 : start + field.selectionLength());
    // A backwards selection has its caret at the start, so the position is taken from the field,
    // not assumed to be the end.
    event.setCursorPosition(field.cursorPosition());
    tell(std::move(event));
}

// The caret, where it moved while there is no selection.
void tellCaret(TextField& field, int oldCursor)
{
    // With a selection, the selection event already carries the caret.
    if (!field.hasSelectedText() && field.cursorPosition() != oldCursor)
        tell(QAccessibleTextCursorEvent(&field, field.cursorPosition()));
}

}  // namespace

// The name comes from the meta-object, so it includes the namespace. Null leaves other classes to
// the toolkit's other factories.
QAccessibleInterface* accessibleTextField(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextField::staticMetaObject.className()))
        return new AccessibleTextField(static_cast<TextField*>(object));
    return nullptr;
}

void tellTextSet(TextField& field, const QString& oldText, int oldCursor, int oldAnchor)
{
    if (!QAccessible::isActive())
        return;
    // Differing caret and anchor mean that there was a selection, whose loss has to be told.
    if (oldCursor != oldAnchor)
        tellSelection(field);
    tellCaret(field, oldCursor);
    const QString text = field.text();
    // The first test wins: an empty old text is told as an insertion, whatever the new one is.
    // "ab" to "" is a removal, "ab" to "cd" an update.
    if (oldText.isEmpty()) {
        QAccessibleTextInsertEvent event(&field, 0, text);
        event.setCursorPosition(field.cursorPosition());
        tell(std::move(event));
    } else if (text.isEmpty()) {
        QAccessibleTextRemoveEvent event(&field, 0, oldText);
        event.setCursorPosition(field.cursorPosition());
        tell(std::move(event));
    } else {
        QAccessibleTextUpdateEvent event(&field, 0, oldText, text);
        event.setCursorPosition(field.cursorPosition());
        tell(std::move(event));
    }
}

void tellTextEdited(TextField& field, const LineText::Changes& changes, int oldCursor, int oldAnchor)
{
    if (!QAccessible::isActive())
        return;
    // The field already holds the result of all the changes, so each event takes its caret from
    // its own change. Typing "x" over "abc" at 2 tells a removal with the caret at 2, then an
    // insertion with the caret at 3.
    for (const LineText::Change& change : changes) {
        if (!change.removed.isEmpty()) {
            QAccessibleTextRemoveEvent event(&field, change.start, change.removed);
            event.setCursorPosition(change.start);
            tell(std::move(event));
        }
        if (!change.inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(&field, change.start, change.inserted);
            event.setCursorPosition(change.start + static_cast<int>(change.inserted.size()));
            tell(std::move(event));
        }
    }
    if (oldCursor != oldAnchor)
        tellSelection(field);
    tellCaret(field, oldCursor);
}

void tellCaretMoved(TextField& field, int oldCursor, int oldAnchor, bool selecting)
{
    if (!QAccessible::isActive())
        return;
    // The old positions reveal a selection that was dropped; `selecting` covers one begun from a
    // bare caret, where they are equal.
    if (selecting || oldCursor != oldAnchor)
        tellSelection(field);
    tellCaret(field, oldCursor);
}

}  // namespace matrices
