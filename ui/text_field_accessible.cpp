// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_field_accessible.h"

#include <QAccessibleWidget>

#include "text_field.h"

namespace matrices {

namespace {

// Presents a text field to assistive technologies by translating Qt's accessibility calls into
// calls on the field itself. No text, caret or selection is kept here: each query reads the
// field's current state, and edits first place the caret or selection, then act on it. Offsets
// from the accessibility side are start and end pairs with the end excluded, while the field works
// with a start and a length. The factory at the end of the file creates the object when Qt asks
// for an interface by class name.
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

    // Each base class has its own address inside the object, so the cast to the exact interface
    // must come before the conversion to void*. Returning plain this would hand the caller a
    // pointer to the wrong base.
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
        // The field has at most one selection, numbered 0. Any other index, or no selection,
        // leaves both offsets at 0.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // With a single selection to offer, adding one replaces the one that exists.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The end offset becomes a length: offsets 2 and 5 select 3 characters from position 2.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect rect = field()->characterRect(offset);
        // A null rectangle is passed on unmoved, since translating it would give it a screen
        // position. Others go from field to screen coordinates, the reverse of what offsetAtPoint
        // does.
        return rect.isNull() ? rect : rect.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override { return field()->positionAt(field()->mapFromGlobal(point)); }
    // Moving the caret to the start of the range does the scrolling, so the caret stays there
    // afterwards; the end index is ignored.
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // The deletion works on the selection, so the range must be selected first; a selection
        // made earlier is lost.
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        field()->setCursorPosition(offset);
        field()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->insert(text);
    }

private:
    // The cast is unchecked and relies on the constructor accepting nothing but a TextField.
    TextField* field() const { return static_cast<TextField*>(object()); }
};

}  // namespace

QAccessibleInterface* accessibleTextField(const QString& className, QObject* object)
{
    // Qt tries the class names of an object from its own class up through its bases, so a subclass
    // of TextField can match here too.
    if (className == QLatin1String(TextField::staticMetaObject.className()))
        return new AccessibleTextField(static_cast<TextField*>(object));
    return nullptr;
}

}  // namespace matrices
