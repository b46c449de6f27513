// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_field/text_field.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include "ui/text_field/text_field_accessible.h"

namespace matrices {

namespace {

// The line keeps this far from the contents' left and right edges, as in
// the toolkit's line edit, which the field looks like.
constexpr int kHorizontalMargin = 2;
// Input methods are told this much of the text on either side of the caret.
constexpr int kSurroundingText = 1024;

QStyleOptionFrame frameOption(const QWidget& field)
{
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

// A key that types its text: a printable text unless Ctrl alone or with
// Shift is held (Ctrl with Alt is AltGr; Ctrl on the keypad types), or a
// formatting character however it was typed.
bool typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

// A key without Ctrl, Alt or Meta that the field takes before any shortcut
// of the window: a character, the arrows, Home, End, Backspace and Delete.
bool isPlainFieldKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier && modifiers != Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return event->key() < Qt::Key_Escape;
    }
}

// The platform's key scheme, read from its bindings: only the X11 scheme
// deletes the whole line (Ctrl+U), and only the Windows scheme has no key
// to delete to the end of the line.
bool x11Keys()
{
    static const bool x11 = !QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine).isEmpty();
    return x11;
}
bool windowsKeys()
{
    static const bool windows = QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
    return windows;
}

}  // namespace

// The editing keys, in the order they are matched, and whether each one
// goes to the field before any shortcut of the window, as the toolkit's
// line edit takes them.
const TextField::EditingKey TextField::kEditingKeys[] = {
    {QKeySequence::Undo, EditingAction::Undo, true},
    {QKeySequence::Redo, EditingAction::Redo, true},
    {QKeySequence::SelectAll, EditingAction::SelectAll, true},
    {QKeySequence::Copy, EditingAction::Copy, true},
    {QKeySequence::Paste, EditingAction::Paste, true},
    {QKeySequence::Cut, EditingAction::Cut, true},
    {QKeySequence::DeleteEndOfLine, EditingAction::DeleteEndOfLine, false},
    {QKeySequence::MoveToStartOfLine, EditingAction::Home, true},
    {QKeySequence::MoveToStartOfBlock, EditingAction::Home, false},
    {QKeySequence::MoveToEndOfLine, EditingAction::End, true},
    {QKeySequence::MoveToEndOfBlock, EditingAction::End, false},
    {QKeySequence::SelectStartOfLine, EditingAction::SelectToHome, true},
    {QKeySequence::SelectStartOfBlock, EditingAction::SelectToHome, true},
    {QKeySequence::SelectEndOfLine, EditingAction::SelectToEnd, true},
    {QKeySequence::SelectEndOfBlock, EditingAction::SelectToEnd, true},
    {QKeySequence::MoveToNextChar, EditingAction::NextCharacter, false},
    {QKeySequence::SelectNextChar, EditingAction::SelectNextCharacter, false},
    {QKeySequence::MoveToPreviousChar, EditingAction::PreviousCharacter, false},
    {QKeySequence::SelectPreviousChar, EditingAction::SelectPreviousCharacter, false},
    {QKeySequence::MoveToNextWord, EditingAction::NextWord, true},
    {QKeySequence::MoveToPreviousWord, EditingAction::PreviousWord, true},
    {QKeySequence::SelectNextWord, EditingAction::SelectNextWord, true},
    {QKeySequence::SelectPreviousWord, EditingAction::SelectPreviousWord, true},
    {QKeySequence::Delete, EditingAction::Delete, false},
    {QKeySequence::DeleteEndOfWord, EditingAction::DeleteEndOfWord, false},
    {QKeySequence::DeleteStartOfWord, EditingAction::DeleteStartOfWord, false},
    {QKeySequence::DeleteCompleteLine, EditingAction::DeleteCompleteLine, true},
    // Taken before the window's shortcuts, though the field does nothing
    // with them.
    {QKeySequence::MoveToStartOfDocument, EditingAction::None, true},
    {QKeySequence::MoveToEndOfDocument, EditingAction::None, true},
    {QKeySequence::SelectStartOfDocument, EditingAction::None, true},
    {QKeySequence::SelectEndOfDocument, EditingAction::None, true},
};

// The first editing key the key event is, compared as QKeyEvent::matches
// compares: the key with its modifiers but the keypad's and the group
// switch's. The platform's bindings of the editing keys are read once.
const TextField::EditingKey* TextField::editingKeyOf(const QKeyEvent* event)
{
    static const std::vector<std::pair<QKeySequence, const EditingKey*>> bindings = [] {
        std::vector<std::pair<QKeySequence, const EditingKey*>> all;
        for (const EditingKey& key : kEditingKeys)
            for (const QKeySequence& sequence : QKeySequence::keyBindings(key.key))
                all.emplace_back(sequence, &key);
        return all;
    }();
    const QKeySequence pressed(QKeyCombination(
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(event->key())));
    for (const auto& [sequence, key] : bindings)
        if (sequence == pressed)
            return key;
    return nullptr;
}

TextField::TextField(QWidget* parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(&accessibleTextField), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    viewChanged();
}

TextField::~TextField() = default;

void TextField::setText(const QString& text)
{
    resetText(text, static_cast<int>(text.size()));
}

void TextField::setTextCaretAtStart(const QString& text)
{
    resetText(text, 0);
}

void TextField::resetText(const QString& text, int cursor)
{
    const QString old = text_.text();
    const int oldCursor = text_.cursor();
    const int oldAnchor = text_.anchor();
    text_.reset(text);
    text_.moveCursor(cursor, false);
    // A composition under way was one of the old text.
    if (!composition_.text.isEmpty()) {
        dropComposition();
        QGuiApplication::inputMethod()->reset();
    }
    view_.textReset(text_.text());
    viewChanged();
    showCaret();
    tellTextSet(*this, old, oldCursor, oldAnchor);
    updateMicroFocus();
    if (old != text)
        emit textChanged(text);
}

void TextField::setCursorPosition(int position)
{
    moveCursor(position, false);
}

void TextField::setSelection(int start, int length)
{
    const int size = static_cast<int>(text_.text().size());
    if (start < 0 || start > size)
        return;
    commitComposition();
    const int oldCursor = text_.cursor();
    const int oldAnchor = text_.anchor();
    text_.select(start, qBound(0, start + length, size));
    selectionMoved(oldCursor, oldAnchor, true);
}

// The caret goes to the start, then a composition under way is committed
// there, then the text as it was is selected.
void TextField::selectAll()
{
    const int size = static_cast<int>(text_.text().size());
    text_.select(0, 0);
    moveCursor(size, true);
}

void TextField::deselect()
{
    moveCursor(text_.cursor(), false);
}

void TextField::insert(const QString& text)
{
    edit([&] { return text_.insert(text); });
}

void TextField::clear()
{
    edit([&] {
        text_.select(0, static_cast<int>(text_.text().size()));
        LineText::Changes changes = text_.removeSelection();
        text_.separate();
        return changes;
    });
}

void TextField::backspace()
{
    edit([&] { return text_.backspace(); });
}

void TextField::del()
{
    edit([&] { return text_.del(nextCharacter(text_.cursor())); });
}

// Character boundaries: those of the line as it is laid out where the text
// is laid out whole, so that the keys stop where the drawing does.
int TextField::nextCharacter(int position) const
{
    if (text_.text().size() > TextView::kWholeLine || !composition_.text.isEmpty())
        return text_.nextCharacter(position);
    return view_.nextCharacter(position);
}

int TextField::previousCharacter(int position) const
{
    if (text_.text().size() > TextView::kWholeLine || !composition_.text.isEmpty())
        return text_.previousCharacter(position);
    return view_.previousCharacter(position);
}

void TextField::undo()
{
    edit([&] { return text_.undo(); });
}

void TextField::redo()
{
    edit([&] { return text_.redo(); });
}

void TextField::cut()
{
    if (!text_.hasSelection())
        return;
    copy();
    del();
}

void TextField::copy() const
{
    if (text_.hasSelection())
        QGuiApplication::clipboard()->setText(text_.selectedText());
}

void TextField::paste(QClipboard::Mode mode)
{
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !text_.hasSelection())
        return;
    // A paste is undone on its own.
    text_.separate();
    insert(pasted);
    text_.separate();
}

QMenu* TextField::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // The entries of the toolkit's own field, under its names and in its
    // translations, with its icons where the theme has them.
    const auto add = [&](const char* caption, QKeySequence::StandardKey key, const char* icon, bool enabled,
                         auto triggered) {
        QString text = QCoreApplication::translate("QLineEdit", caption);
        if (key != QKeySequence::UnknownKey && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(icon));
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, triggered);
    };
    const bool selection = text_.hasSelection();
    add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), [this] { undo(); });
    add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", selection, [this] { cut(); });
    add("&Copy", QKeySequence::Copy, "edit-copy", selection, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(); });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selection, [this] { deleteSelection(); });
    menu->addSeparator();
    const bool allSelected = text_.selectionStart() == 0 && text_.selectionEnd() == text_.text().size();
    add("Select All", QKeySequence::SelectAll, "edit-select-all", !text_.text().isEmpty() && !allSelected,
        [this] { selectAll(); });
    return menu;
}

QRect TextField::characterRect(int position) const
{
    return view_.characterRect(position, text_.nextCharacter(position));
}

int TextField::positionAt(const QPoint& point) const
{
    return view_.positionAt(point);
}

QRect TextField::cursorRect() const
{
    return view_.cursorRect(style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int cursor = text_.cursor();
    const int from = qMax(0, cursor - kSurroundingText);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle: {
        const QRect anchor = characterRect(text_.anchor());
        return anchor.isNull() ? cursorRect() : anchor;
    }
    case Qt::ImFont:
        return font();
    case Qt::ImAbsolutePosition:
        return cursor;
    case Qt::ImCursorPosition:
        return cursor - from;
    case Qt::ImAnchorPosition:
        return qBound(from, text_.anchor(), cursor + kSurroundingText) - from;
    case Qt::ImSurroundingText:
        return text_.text().mid(from, 2 * kSurroundingText);
    case Qt::ImTextBeforeCursor:
        return text_.text().mid(from, cursor - from);
    case Qt::ImTextAfterCursor:
        return text_.text().mid(cursor, kSurroundingText);
    case Qt::ImCurrentSelection:
        return text_.selectedText();
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

bool TextField::event(QEvent* event)
{
    // A field that the window's activation leaves without the focus (another
    // control was clicked first) keeps no selection from before.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!hasFocus())
                    deselect();
            },
            Qt::QueuedConnection);
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handlesShortcut(key))
            key->accept();
    }
    return QWidget::event(event);
}

bool TextField::handlesShortcut(QKeyEvent* event) const
{
    const EditingKey* key = editingKeyOf(event);
    return (key && key->beforeShortcuts) || isPlainFieldKey(event);
}

void TextField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionFrame frame = frameOption(*this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    painter.setClipRect(contents);
    view_.scrollToCaret(viewSource());
    const bool selection = text_.hasSelection();
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &frame, this);
    view_.draw(painter, contents, palette(), selection ? text_.selectionStart() : 0,
               selection ? text_.selectionEnd() : 0, caretShown_ || dropCaretShown_, caretWidth);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(handleKey(event));
}

bool TextField::handleKey(QKeyEvent* event)
{
    const EditingKey* key = editingKeyOf(event);
    if (key && key->action != EditingAction::None) {
        perform(key->action, event);
    } else if (!key && event->key() == Qt::Key_Backspace) {
        perform(event->modifiers() & Qt::ControlModifier ? EditingAction::DeleteStartOfWord : EditingAction::Backspace,
                event);
    } else if (!key && typesText(event)) {
        insert(event->text());
        return true;
    } else {
        return false;
    }
    copySelectionForMiddleButton();
    return true;
}

void TextField::perform(EditingAction action, const QKeyEvent* event)
{
    const int size = static_cast<int>(text_.text().size());
    const int cursor = text_.cursor();
    // Left and Right with a selection go to its end on the X11 and macOS
    // schemes, and one character on from the caret on the Windows one. In a
    // text that reads from right to left (or none), the keys that go right
    // go back in the text.
    const bool collapses = text_.hasSelection() && !windowsKeys();
    const bool backwards = text_.text().isEmpty() || view_.rightToLeft();
    const auto forward = [&](int position) {
        return backwards ? previousCharacter(position) : nextCharacter(position);
    };
    const auto backward = [&](int position) {
        return backwards ? nextCharacter(position) : previousCharacter(position);
    };
    const auto nextWord = [&](int position) {
        return backwards ? text_.previousWord(position) : text_.nextWord(position);
    };
    const auto previousWord = [&](int position) {
        return backwards ? text_.nextWord(position) : text_.previousWord(position);
    };
    switch (action) {
    case EditingAction::None:
        break;
    case EditingAction::Undo:
        undo();
        break;
    case EditingAction::Redo:
        redo();
        break;
    case EditingAction::SelectAll:
        selectAll();
        break;
    case EditingAction::Copy:
        copy();
        break;
    case EditingAction::Paste:
        paste(x11Keys() && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                      && event->key() == Qt::Key_Insert
                  ? QClipboard::Selection
                  : QClipboard::Clipboard);
        break;
    case EditingAction::Cut:
        cut();
        break;
    case EditingAction::DeleteEndOfLine:
        setSelection(cursor, size - cursor);
        copy();
        del();
        break;
    case EditingAction::DeleteCompleteLine:
        setSelection(0, size);
        copy();
        del();
        break;
    case EditingAction::Home:
        moveCursor(0, false);
        break;
    case EditingAction::End:
        moveCursor(size, false);
        break;
    case EditingAction::SelectToHome:
        moveCursor(0, true);
        break;
    case EditingAction::SelectToEnd:
        moveCursor(size, true);
        break;
    case EditingAction::NextCharacter:
        moveCursor(collapses ? text_.selectionEnd() : forward(cursor), false);
        break;
    case EditingAction::PreviousCharacter:
        moveCursor(collapses ? text_.selectionStart() : backward(cursor), false);
        break;
    case EditingAction::SelectNextCharacter:
        moveCursor(forward(cursor), true);
        break;
    case EditingAction::SelectPreviousCharacter:
        moveCursor(backward(cursor), true);
        break;
    case EditingAction::NextWord:
        moveCursor(nextWord(cursor), false);
        break;
    case EditingAction::PreviousWord:
        moveCursor(previousWord(cursor), false);
        break;
    case EditingAction::SelectNextWord:
        moveCursor(nextWord(cursor), true);
        break;
    case EditingAction::SelectPreviousWord:
        moveCursor(previousWord(cursor), true);
        break;
    case EditingAction::Backspace:
        backspace();
        break;
    case EditingAction::Delete:
        del();
        break;
    // A word is deleted as a selection, which its undo gives back: the
    // selection grows from its anchor to the word's end or start, and what
    // it then holds goes; Delete deletes the next character when it holds
    // nothing.
    case EditingAction::DeleteEndOfWord:
        moveCursor(text_.nextWord(cursor), true);
        del();
        break;
    case EditingAction::DeleteStartOfWord:
        moveCursor(text_.previousWord(cursor), true);
        if (text_.hasSelection())
            del();
        break;
    }
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    // A selection the input method asks for counts from the start of the
    // text it was told of around the caret.
    const int surroundingStart = qMax(0, text_.cursor() - kSurroundingText);
    const QString commit = event->commitString();
    const bool input = !commit.isEmpty() || event->preeditString() != composition_.text || event->replacementLength() > 0;
    composition_.text = event->preeditString();
    composition_.cursor = static_cast<int>(composition_.text.size());
    composition_.caretShown = true;
    composition_.formats.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            composition_.cursor = attribute.start;
            composition_.caretShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            composition_.formats.append(attribute);
        }
    }
    viewChanged();
    if (input) {
        edit([&] {
            // The text typed replaces the selection, then the range the
            // input method names around the caret; without a text the caret
            // stays where it was in what is left.
            LineText::Changes changes = text_.removeSelection();
            const int size = static_cast<int>(text_.text().size());
            const int replacementStart = event->replacementStart();
            const int length = event->replacementLength();
            int caret = text_.cursor();
            if (replacementStart <= 0)
                caret += static_cast<int>(commit.size()) - qMin(-replacementStart, length);
            const int start = qBound(0, text_.cursor() + replacementStart, size);
            text_.select(start, start);
            if (length > 0) {
                text_.select(qMin(start + length, size), start);
                for (LineText::Change& change : text_.removeSelection())
                    changes.push_back(std::move(change));
            }
            if (commit.isEmpty()) {
                text_.select(qBound(0, caret, static_cast<int>(text_.text().size())),
                             qBound(0, caret, static_cast<int>(text_.text().size())));
            } else {
                for (LineText::Change& change : text_.insert(commit))
                    changes.push_back(std::move(change));
            }
            return changes;
        });
    }
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Selection && composition_.text.isEmpty())
            setSelection(surroundingStart + attribute.start, attribute.length);
    update();
    updateMicroFocus();
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    pressedAt_ = event->position().toPoint();
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    // A press soon after a double click, near it, selects all, whichever
    // button but the right one makes it.
    if (tripleClick_.isActive()
        && (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveCursor(view_.layoutPositionAt(at), event->modifiers() & Qt::ShiftModifier);
}

// The pointer dragged with the left button selects up to it; dragged further
// than the style's threshold below the line or above it, it selects to the
// end or the start.
void TextField::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    const int threshold = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    const int size = static_cast<int>(text_.text().size());
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    if (threshold > 0 && at.y() > pressedAt_.y() + threshold)
        moveCursor(rightToLeft ? 0 : size, true);
    else if (threshold > 0 && at.y() + threshold < pressedAt_.y())
        moveCursor(rightToLeft ? size : 0, true);
    else
        moveCursor(view_.positionAt(at), true);
}

void TextField::mouseReleaseEvent(QMouseEvent* event)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        copySelectionForMiddleButton();
    } else if (event->button() == Qt::MiddleButton) {
        deselect();
        paste(QClipboard::Selection);
    }
}

void TextField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // The word at the caret position nearest the pointer, counted in what
    // the text is once a composition under way is committed: a pointer on
    // the composition stays within what it committed, and nothing is
    // selected when it committed nothing.
    int position = view_.layoutPositionAt(at);
    if (!composition_.text.isEmpty()) {
        const int caret = text_.cursor();
        const int composed = static_cast<int>(composition_.text.size());
        const bool onComposition = position >= caret && position <= caret + composed;
        const int sizeBefore = static_cast<int>(text_.text().size());
        commitComposition();
        const int committed = static_cast<int>(text_.text().size()) - sizeBefore;
        if (onComposition)
            position = committed == 0 ? -1 : qBound(caret, position, caret + committed);
        else if (position > caret)
            position += committed - composed;
    }
    if (position >= 0) {
        const auto [start, end] = text_.wordAt(position);
        moveCursor(start, false);
        moveCursor(end, true);
    }
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = at;
}

void TextField::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        && !text_.hasSelection())
        selectAll();
    showCaret();
    QWidget::focusInEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    if (!composition_.text.isEmpty()) {
        QGuiApplication::inputMethod()->commit();
        dropComposition();
    }
    // No caret while the focus is elsewhere, the editing menu included.
    caretShown_ = false;
    blink_.stop();
    update();
    QWidget::focusOutEvent(event);
}

// The input method commits its composition where it stands, before the caret
// or the selection moves; one that does not has its composition dropped.
void TextField::commitComposition()
{
    if (composition_.text.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!composition_.text.isEmpty())
        dropComposition();
}

void TextField::dropComposition()
{
    composition_ = {};
    viewChanged();
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

// A text dragged over the field shows the caret where it would land, with
// the focus or without.
void TextField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    moveCursor(view_.layoutPositionAt(event->position().toPoint()), false);
    dropCaretShown_ = true;
    update();
}

void TextField::dragLeaveEvent(QDragLeaveEvent*)
{
    dropCaretShown_ = false;
    update();
}

void TextField::dropEvent(QDropEvent* event)
{
    dropCaretShown_ = false;
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    moveCursor(view_.layoutPositionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
    insert(event->mimeData()->text());
}

void TextField::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        update();
    } else if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
    }
}

void TextField::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        viewChanged();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TextField::resizeEvent(QResizeEvent* event)
{
    viewChanged();
    QWidget::resizeEvent(event);
}

template <class Edit>
void TextField::edit(Edit&& edit)
{
    const int oldCursor = text_.cursor();
    const int oldAnchor = text_.anchor();
    if (!textReplaced(edit(), oldCursor, oldAnchor))
        selectionMoved(oldCursor, oldAnchor, text_.hasSelection());
}

void TextField::deleteSelection()
{
    edit([&] {
        LineText::Changes changes = text_.removeSelection();
        text_.separate();
        return changes;
    });
}

// After a change of the text: the view, the caret, assistive technologies,
// the input method and the field's listeners follow. Returns whether the text
// changed at all.
bool TextField::textReplaced(const LineText::Changes& changes, int oldCursor, int oldAnchor)
{
    if (changes.empty())
        return false;
    view_.textChanged(text_.text());
    viewChanged();
    showCaret();
    tellTextEdited(*this, changes, oldCursor, oldAnchor);
    updateMicroFocus();
    emit textChanged(text());
    return true;
}

void TextField::moveCursor(int position, bool mark)
{
    commitComposition();
    const int oldCursor = text_.cursor();
    const int oldAnchor = text_.anchor();
    text_.moveCursor(position, mark);
    selectionMoved(oldCursor, oldAnchor, mark);
}

void TextField::selectionMoved(int oldCursor, int oldAnchor, bool selecting)
{
    showCaret();
    if (text_.cursor() == oldCursor && text_.anchor() == oldAnchor)
        return;
    viewChanged();
    tellCaretMoved(*this, oldCursor, oldAnchor, selecting);
    updateMicroFocus();
}

void TextField::copySelectionForMiddleButton() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text_.hasSelection() && clipboard->supportsSelection())
        clipboard->setText(text_.selectedText(), QClipboard::Selection);
}

// The caret shows at once after it moved or the text changed, then blinks,
// while the field has the focus.
void TextField::showCaret()
{
    caretShown_ = hasFocus();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretShown_ && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
    update();
}

QRect TextField::lineRect() const
{
    const QStyleOptionFrame frame = frameOption(*this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    return contents.adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

ViewSource TextField::viewSource() const
{
    return {text_.text(), text_.cursor(), composition_, font(), lineRect()};
}

void TextField::viewChanged()
{
    view_.layOut(viewSource());
}

}  // namespace matrices
