// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "ui/text_field/line_text.h"
#include "ui/text_field/text_view.h"

class QMenu;

namespace matrices {

// A one-line text field that holds a text of any length and stays quick with
// it: it lays out and draws only the part of the text it shows, so that a
// key, a caret blink or a redraw costs the same with ten characters as with
// ten million. It edits, selects, copies and pastes, undoes and redoes, takes
// input methods, drops and the middle button, and shows its editing menu the
// way the toolkit's own line edit does, under the same names.
class TextField : public QWidget {
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    QString text() const { return text_.text(); }
    // A new text: no selection, the caret after it, nothing to undo.
    void setText(const QString& text);
    // The same with the caret before the text, in one change, as a command
    // leaves a field it writes.
    void setTextCaretAtStart(const QString& text);
    int cursorPosition() const { return text_.cursor(); }
    void setCursorPosition(int position);

    bool hasSelectedText() const { return text_.hasSelection(); }
    QString selectedText() const { return text_.selectedText(); }
    // The first selected position, or -1 without a selection.
    int selectionStart() const { return text_.hasSelection() ? text_.selectionStart() : -1; }
    int selectionLength() const { return text_.selectionEnd() - text_.selectionStart(); }
    // Selects `length` characters from `start`, backwards when negative; the
    // caret ends the selection.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    // Edits as the user makes them: each is a step to undo.
    void insert(const QString& text);
    void clear();
    void backspace();
    void del();
    void undo();
    void redo();
    bool isUndoAvailable() const { return text_.isUndoAvailable(); }
    bool isRedoAvailable() const { return text_.isRedoAvailable(); }

    void cut();
    void copy() const;
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);

    // The editing menu, to be shown and deleted by the caller.
    QMenu* createStandardContextMenu();

    // Where the character at `position` is drawn, in the field's coordinates;
    // an empty rectangle when it is out of sight.
    QRect characterRect(int position) const;
    // The caret position nearest to `point`, in the field's coordinates.
    int positionAt(const QPoint& point) const;
    QRect cursorRect() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resetText(const QString& text, int cursor);
    enum class EditingAction {
        None, Undo, Redo, SelectAll, Copy, Paste, Cut, DeleteEndOfLine, DeleteCompleteLine, Home, End,
        SelectToHome, SelectToEnd, NextCharacter, PreviousCharacter, SelectNextCharacter,
        SelectPreviousCharacter, NextWord, PreviousWord, SelectNextWord, SelectPreviousWord, Backspace,
        Delete, DeleteEndOfWord, DeleteStartOfWord,
    };
    // An editing key: the platform's key, what it does, and whether it goes
    // to the field before the window's shortcuts.
    struct EditingKey {
        QKeySequence::StandardKey key;
        EditingAction action;
        bool beforeShortcuts;
    };
    static const EditingKey kEditingKeys[];
    static const EditingKey* editingKeyOf(const QKeyEvent* event);

    bool handleKey(QKeyEvent* event);
    bool handlesShortcut(QKeyEvent* event) const;
    void perform(EditingAction action, const QKeyEvent* event);
    // Makes an edit of the text and lets the view, the caret, assistive
    // technologies and the field's listeners follow.
    template <class Edit>
    void edit(Edit&& edit);
    void deleteSelection();
    bool textReplaced(const LineText::Changes& changes, int oldCursor, int oldAnchor);
    void moveCursor(int position, bool mark);
    // With `selecting`, the move set or extended the selection.
    void selectionMoved(int oldCursor, int oldAnchor, bool selecting);
    void copySelectionForMiddleButton() const;
    void showCaret();
    void commitComposition();
    void dropComposition();

    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    QRect lineRect() const;
    ViewSource viewSource() const;
    // What the field shows changed: the view is laid out again, and
    // scrolled when next drawn.
    void viewChanged();

    LineText text_;
    Composition composition_;
    TextView view_;
    bool caretShown_ = false;
    // Whether a text dragged over the field shows where it would land.
    bool dropCaretShown_ = false;
    QBasicTimer blink_;
    // Where the left button was last pressed.
    QPoint pressedAt_;
    QBasicTimer tripleClick_;
    QPoint tripleClickAt_;
};

}  // namespace matrices
