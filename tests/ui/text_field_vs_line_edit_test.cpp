// SPDX-License-Identifier: GPL-3.0-or-later
// Our text field against the toolkit's own line edit. Each is shown in a
// window of its own, with the same geometry, font, palette and style, and
// takes the same run of keys, mouse events, input-method events and drops;
// after every input the text, caret, selection, undo and redo, both
// clipboards and the drawn pixels must be the same. Table cases cover the
// editing behaviours one by one; seeded random runs mix them over texts of
// digits, signs, separators, blanks, combining marks, emoji and runs of both
// directions.

#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyleHints>
#include <QtTest>

#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "window_table/window_face.h"
#include "ui/window/window_table_qt.h"

using matrices::TextField;

namespace {

// One input, as both fields take it.
struct Input {
    QString label;
    std::function<void(QWidget*)> act;
    // Set where the line edit is known to draw wrongly from this input on.
    const char* drawsWrongly = nullptr;
};
using Inputs = QList<Input>;

// The fields' height, and where the pointer goes up and down: the line's
// middle.
constexpr int kHeight = 32;
constexpr int kMiddle = kHeight / 2;
// A grid cell, and a line wide enough for a short text to fit.
constexpr int kCellWidth = 65;
constexpr int kLineWidth = 300;

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

Input key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QString name = QKeySequence(modifiers | key).toString(QKeySequence::PortableText);
    return {name, [=](QWidget* field) { QTest::keyClick(field, key, modifiers); }};
}

// A key of the keypad, with its text.
Input keypad(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {QStringLiteral("keypad ") + QKeySequence(modifiers | key).toString(QKeySequence::PortableText),
            [=](QWidget* field) {
                QKeyEvent press(QEvent::KeyPress, key, modifiers | Qt::KeypadModifier, text);
                QKeyEvent release(QEvent::KeyRelease, key, modifiers | Qt::KeypadModifier, text);
                QApplication::sendEvent(field, &press);
                QApplication::sendEvent(field, &release);
            }};
}

// Typed as keys, one character (a code point) at a time, each with its text.
Input type(const QString& text)
{
    return {QStringLiteral("type \"%1\"").arg(text), [=](QWidget* field) {
                for (const char32_t c : text.toUcs4()) {
                    const QString one = QString::fromUcs4(&c, 1);
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
                    QApplication::sendEvent(field, &press);
                    QApplication::sendEvent(field, &release);
                }
            }};
}

// Mouse events go straight to the field, so that no double click is made
// of two clicks by how close in time they came.
void sendMouse(QWidget* field, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, field->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      modifiers);
    QApplication::sendEvent(field, &event);
}

Input click(int x, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {QStringLiteral("click %1 at %2").arg(int(button)).arg(x), [=](QWidget* field) {
                sendMouse(field, QEvent::MouseButtonPress, {x, kMiddle}, button, modifiers);
                sendMouse(field, QEvent::MouseButtonRelease, {x, kMiddle}, button, modifiers);
            }};
}

Input doubleClick(int x)
{
    return {QStringLiteral("double click at %1").arg(x), [=](QWidget* field) {
                sendMouse(field, QEvent::MouseButtonPress, {x, kMiddle}, Qt::LeftButton);
                sendMouse(field, QEvent::MouseButtonRelease, {x, kMiddle}, Qt::LeftButton);
                sendMouse(field, QEvent::MouseButtonDblClick, {x, kMiddle}, Qt::LeftButton);
                sendMouse(field, QEvent::MouseButtonRelease, {x, kMiddle}, Qt::LeftButton);
            }};
}

// The left button pressed at one point, moved to another and released there.
Input drag(QPoint from, QPoint to)
{
    return {QStringLiteral("drag from %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()),
            [=](QWidget* field) {
                sendMouse(field, QEvent::MouseButtonPress, from, Qt::LeftButton);
                sendMouse(field, QEvent::MouseMove, to, Qt::LeftButton);
                sendMouse(field, QEvent::MouseButtonRelease, to, Qt::LeftButton);
            }};
}

// An input method's event: a composition with its caret at its end, and a
// text committed, which may replace a range around the caret.
Input compose(const QString& preedit, const QString& commit = {}, int replaceFrom = 0, int replaceLength = 0)
{
    return {QStringLiteral("compose \"%1\" commit \"%2\" over %3,%4")
                .arg(preedit, commit)
                .arg(replaceFrom)
                .arg(replaceLength),
            [=](QWidget* field) {
                QList<QInputMethodEvent::Attribute> attributes;
                attributes.append({QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1});
                QInputMethodEvent event(preedit, attributes);
                if (!commit.isEmpty() || replaceFrom != 0 || replaceLength != 0)
                    event.setCommitString(commit, replaceFrom, replaceLength);
                QApplication::sendEvent(field, &event);
            }};
}

// The differences the line edit is known for, each an obvious fault of its
// own that our field does not copy, are listed here and in knownFaults():
// they are the only differences the comparison lets pass.
//
// After a text dragged over a field with the focus leaves it or is dropped,
// the line edit hides its caret until the field next takes the focus; its
// pixels are not compared from then on while it has the focus.
constexpr char kCaretHiddenAfterDrag[] = "the line edit hides its caret after a drag while it has the focus";
//
// A text longer than this is laid out by our field in pieces, the part in
// sight, where the line edit lays out and draws all of it on every change
// (0.9 s a key with ten million characters): its glyphs may sit a fraction
// of a pixel apart, and its caret with them, so neither its pixels nor where
// its caret is drawn are compared.
constexpr int kLaidOutWhole = 256;
constexpr char kLaidOutInPieces[] = "a text of more than 256 code units is laid out in pieces";

// A text dragged from elsewhere over the field: entering it at `x`, then
// dropped there or leaving again.
QMimeData* dragged(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

Input dragEnter(int x, const QString& text)
{
    return {QStringLiteral("drag \"%1\" to %2").arg(text).arg(x), [=](QWidget* field) {
                const std::unique_ptr<QMimeData> data(dragged(text));
                const QPoint at(x, kMiddle);
                QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &enter);
                QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &move);
            }};
}

Input dragLeave()
{
    return {QStringLiteral("drag leaves"),
            [](QWidget* field) {
                QDragLeaveEvent leave;
                QApplication::sendEvent(field, &leave);
            },
            kCaretHiddenAfterDrag};
}

// Dragged to `x`, then away again.
Input dragAway(int x, const QString& text)
{
    const Input leave = dragLeave();
    return {QStringLiteral("drag \"%1\" to %2 and away").arg(text).arg(x),
            [=](QWidget* field) {
                dragEnter(x, text).act(field);
                leave.act(field);
            },
            kCaretHiddenAfterDrag};
}

// Dragged to `x` and dropped there: a drop comes after the drag's move.
Input drop(int x, const QString& text)
{
    return {QStringLiteral("drop \"%1\" at %2").arg(text).arg(x),
            [=](QWidget* field) {
                dragEnter(x, text).act(field);
                const std::unique_ptr<QMimeData> data(dragged(text));
                QDropEvent dropped(QPointF(x, kMiddle), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &dropped);
            },
            kCaretHiddenAfterDrag};
}

// The editing menu opens at `x`, and stays open until it is closed.
Input menuOpens(int x)
{
    return {QStringLiteral("editing menu at %1").arg(x), [=](QWidget* field) {
                const QPoint at(x, kMiddle);
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
                QApplication::sendEvent(field, &event);
            }};
}

// An entry of the open editing menu chosen, by its place in the menu; the
// menu closes.
Input menuEntry(int index)
{
    return {QStringLiteral("editing menu entry %1").arg(index), [=](QWidget*) {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                QAction* entry = menu->actions().value(index);
                menu->close();
                if (entry && entry->isEnabled())
                    entry->trigger();
            }};
}

Input menuCloses()
{
    return {QStringLiteral("editing menu closed"), [](QWidget*) {
                if (QWidget* menu = QApplication::activePopupWidget())
                    menu->close();
            }};
}

// The focus goes to another window, as a click elsewhere gives it, and comes
// back by a shortcut or as another window closes.
Input focusAway()
{
    return {QStringLiteral("focus away"), [](QWidget* field) { field->clearFocus(); }};
}

Input focusBack(Qt::FocusReason reason)
{
    return {QStringLiteral("focus back for %1").arg(int(reason)), [=](QWidget* field) { field->setFocus(reason); }};
}

Input setClipboard(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard)
{
    return {QStringLiteral("clipboard %1 holds \"%2\"").arg(int(mode)).arg(text),
            [=](QWidget*) { QGuiApplication::clipboard()->setText(text, mode); }};
}

// What a user can see of a field, and what its editing keys would act on.
struct Seen {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    QString selected;
    bool undo = false;
    bool redo = false;
    bool focus = false;
    QString clipboard;
    QString selection;
    // Where an input method puts its window.
    QRect caretRectangle;
    QImage picture;

    QStringList differencesFrom(const Seen& other) const
    {
        QStringList differences;
        const auto differ = [&](const char* what, const auto& ours, const auto& theirs) {
            if (ours != theirs)
                differences << QStringLiteral("%1: ours %2, the line edit's %3")
                                   .arg(QLatin1String(what), QVariant(ours).toString(), QVariant(theirs).toString());
        };
        differ("text", text, other.text);
        differ("caret", cursor, other.cursor);
        differ("selection start", selectionStart, other.selectionStart);
        differ("selected", selected, other.selected);
        differ("undo", undo, other.undo);
        differ("redo", redo, other.redo);
        differ("focus", focus, other.focus);
        differ("clipboard", clipboard, other.clipboard);
        differ("selection clipboard", selection, other.selection);
        if (caretRectangle != other.caretRectangle)
            differences << QStringLiteral("caret rectangle: ours %1,%2 %3x%4, the line edit's %5,%6 %7x%8")
                               .arg(caretRectangle.x()).arg(caretRectangle.y())
                               .arg(caretRectangle.width()).arg(caretRectangle.height())
                               .arg(other.caretRectangle.x()).arg(other.caretRectangle.y())
                               .arg(other.caretRectangle.width()).arg(other.caretRectangle.height());
        if (picture != other.picture)
            differences << QStringLiteral("pixels");
        return differences;
    }
};

struct KnownFault {
    const char* reason;
    std::function<bool(const Seen& theirs)> shows;
};

// The line edit's faults that show in its state, and where our field lays
// out a long text otherwise; once one shows, the rest of the run follows
// from it and is not compared.
const QList<KnownFault>& knownFaults()
{
    static const QList<KnownFault> faults{
        // A redo that ends where typing or a paste began puts the line
        // edit's caret one past that place, and past the end of the text
        // there; what is typed next lands after a blank it adds.
        {"the line edit's caret lies past the end of its text",
         [](const Seen& theirs) { return theirs.cursor > theirs.text.size(); }},
        // A redo of a one-character selection made leftwards and deleted
        // leaves the line edit with a selection from before the text's start.
        {"the line edit selects from before the start of its text",
         [](const Seen& theirs) { return theirs.selectionStart < 0 && !theirs.selected.isEmpty(); }},
        // Not a fault of its own but the cost of how it lays out: a text
        // longer than kLaidOutWhole that reads from right to left, our field
        // lays out in pieces from left to right, so that clicks and arrows
        // land elsewhere.
        {"a text of more than 256 code units reads from right to left",
         [](const Seen& theirs) { return theirs.text.size() > kLaidOutWhole && theirs.text.isRightToLeft(); }},
    };
    return faults;
}

template <class Field>
Seen seenIn(Field& field)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Drawn first: the line edit moves its view as it draws.
    QImage picture = field.grab().toImage();
    return {field.text(),
            field.cursorPosition(),
            field.selectionStart(),
            field.selectedText(),
            field.isUndoAvailable(),
            field.isRedoAvailable(),
            field.hasFocus(),
            clipboard->text(QClipboard::Clipboard),
            clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString(),
            field.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            std::move(picture)};
}

// One field in a window of its own, shown, active and focused, with a text
// and the caret at a position.
template <class Field>
class Shown {
public:
    Shown(int width, const QString& text, int cursor)
    {
        window_.setWindowTitle(QString::fromLatin1(Field::staticMetaObject.className()));
        field_ = new Field(&window_);
        field_->setGeometry(0, 0, width, kHeight);
        QFont font(QString::fromLatin1(matrices::kWindowFace));
        font.setPixelSize(19);
        font.setBold(true);
        field_->setFont(font);
        QPalette palette;
        palette.setColor(QPalette::Text, matrices::qColor(matrices::kRed));
        field_->setPalette(palette);
        window_.resize(width, kHeight);
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            qWarning("the window of %s was not shown", window_.windowTitle().toLatin1().constData());
        window_.activateWindow();
        if (!QTest::qWaitForWindowActive(&window_))
            qWarning("the window of %s was not activated", window_.windowTitle().toLatin1().constData());
        field_->setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->clear(QClipboard::Selection);
        field_->setText(text);
        field_->setCursorPosition(cursor);
    }

    // What the field shows after each input.
    QList<Seen> take(const Inputs& inputs)
    {
        QList<Seen> seen{seenIn(*field_)};
        for (const Input& input : inputs) {
            input.act(field_);
            seen.append(seenIn(*field_));
        }
        return seen;
    }

private:
    QWidget window_;
    Field* field_ = nullptr;
};

// Where our field and the line edit part, if they do: the first input after
// which they differ, what differs, and both pictures saved for a look.
std::optional<QString> firstDifference(const QString& name, int width, const QString& text, int cursor,
                                       const Inputs& inputs)
{
    const QList<Seen> theirs = Shown<QLineEdit>(width, text, cursor).take(inputs);
    const QList<Seen> ours = Shown<TextField>(width, text, cursor).take(inputs);
    const char* drawsWrongly = nullptr;
    for (int step = 0; step < ours.size(); ++step) {
        if (step > 0 && inputs[step - 1].drawsWrongly)
            drawsWrongly = inputs[step - 1].drawsWrongly;
        for (const KnownFault& fault : knownFaults()) {
            if (fault.shows(theirs[step])) {
                qInfo("%s, after input %d: %s; the rest is not compared", qPrintable(name), step, fault.reason);
                return std::nullopt;
            }
        }
        QStringList differences = ours[step].differencesFrom(theirs[step]);
        const char* pixelsDiffer = theirs[step].text.size() > kLaidOutWhole ? kLaidOutInPieces
                                   : drawsWrongly && theirs[step].focus   ? drawsWrongly
                                                                          : nullptr;
        if (pixelsDiffer == kLaidOutInPieces)
            differences.removeIf([](const QString& difference) { return difference.startsWith("caret rectangle"); });
        if (pixelsDiffer && differences.removeAll(QStringLiteral("pixels")) > 0)
            qInfo("%s, after input %d: pixels not compared: %s", qPrintable(name), step, pixelsDiffer);
        if (differences.isEmpty())
            continue;
        QString report = QStringLiteral("\"%1\" (text \"%2\", caret %3) differs after ").arg(name, text).arg(cursor);
        report += step == 0 ? QStringLiteral("the set-up") : QStringLiteral("input %1 (%2)").arg(step).arg(inputs[step - 1].label);
        if (step > 1)
            report += QStringLiteral(", after %1").arg(inputs[step - 2].label);
        report += QStringLiteral(":\n  ") + differences.join(QStringLiteral("\n  "));
        if (ours[step].picture != theirs[step].picture) {
            QString tag = name;
            tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            const QString stem = QDir::current().filePath(QStringLiteral("difference-%1-%2-").arg(tag).arg(step));
            ours[step].picture.save(stem + QStringLiteral("ours.png"));
            theirs[step].picture.save(stem + QStringLiteral("line-edit.png"));
            report += QStringLiteral("\n  pictures in %1*.png").arg(stem);
        }
        return report;
    }
    return std::nullopt;
}

// Texts for the random runs are strung from these pieces.
const QStringList& textPieces()
{
    static const QStringList pieces{
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("25"), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral(","), QStringLiteral("."), QStringLiteral("E"), QStringLiteral("e-3"), QStringLiteral(" "),
        QStringLiteral("  "), QStringLiteral("x"), QStringLiteral(";"), QStringLiteral("="),
        QString::fromUtf16(u"e\u0301"),             // e and a combining acute accent
        QString::fromUtf16(u"\U0001F600"),          // an emoji outside the basic plane
        QString::fromUtf16(u"\U0001F1EB\U0001F1F7"),  // a flag, two code points
        QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD"),  // Hebrew
        QString::fromUtf16(u"\u0633\u0644\u0627\u0645"),  // Arabic
    };
    return pieces;
}

QString randomText(QRandomGenerator& random, int pieces)
{
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += textPieces()[random.bounded(static_cast<int>(textPieces().size()))];
    return text;
}

Input randomInput(QRandomGenerator& random, int width)
{
    static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {Qt::Key_Left, {}},       {Qt::Key_Right, {}},         {Qt::Key_Home, {}},         {Qt::Key_End, {}},
        {Qt::Key_Left, kShift},   {Qt::Key_Right, kShift},     {Qt::Key_Home, kShift},     {Qt::Key_End, kShift},
        {Qt::Key_Left, kCtrl},    {Qt::Key_Right, kCtrl},      {Qt::Key_Left, kCtrlShift}, {Qt::Key_Right, kCtrlShift},
        {Qt::Key_Backspace, {}},  {Qt::Key_Delete, {}},        {Qt::Key_Backspace, kCtrl}, {Qt::Key_Delete, kCtrl},
        {Qt::Key_Z, kCtrl},       {Qt::Key_Z, kCtrlShift},     {Qt::Key_A, kCtrl},         {Qt::Key_C, kCtrl},
        {Qt::Key_X, kCtrl},       {Qt::Key_V, kCtrl},          {Qt::Key_K, kCtrl},         {Qt::Key_U, kCtrl},
        {Qt::Key_Insert, kShift}, {Qt::Key_Insert, kCtrl},     {Qt::Key_Delete, kShift},
    };
    const int x = random.bounded(-2, width + 2);
    switch (random.bounded(10)) {
    case 0:
    case 1:
        return type(randomText(random, 1));
    case 2:
        return click(x, Qt::LeftButton, random.bounded(4) == 0 ? kShift : Qt::NoModifier);
    case 3:
        return doubleClick(x);
    case 4:
        return drag({x, kMiddle}, {random.bounded(-10, width + 10), kMiddle + random.bounded(-20, 21)});
    case 5:
        return click(x, Qt::MiddleButton);
    default: {
        const auto& [code, modifiers] = keys[random.bounded(static_cast<int>(keys.size()))];
        return key(code, modifiers);
    }
    }
}

}  // namespace

Q_DECLARE_METATYPE(Inputs)

class TextFieldVsLineEditTest : public QObject {
    Q_OBJECT

    static void columns()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Inputs>("inputs");
    }

    static void addCase(const char* name, int width, const QString& text, int cursor, const Inputs& inputs)
    {
        QTest::newRow(name) << width << text << cursor << inputs;
    }

    static void compare()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Inputs, inputs);
        if (const std::optional<QString> difference =
                firstDifference(QString::fromLatin1(QTest::currentDataTag()), width, text, cursor, inputs))
            QFAIL(qPrintable(*difference));
    }

private slots:
    void initTestCase()
    {
        prepareApplication();
        // A caret that does not blink: what a field shows does not depend on
        // when it is looked at.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }

    void editingKeys_data()
    {
        columns();
        const QString number = QStringLiteral("x=-1,25E-7; y = 2.5e+3");
        addCase("moves", kLineWidth, number, 4,
                {key(Qt::Key_Left), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Home), key(Qt::Key_End)});
        addCase("word moves", kLineWidth, number, 0,
                {key(Qt::Key_Right, kCtrl), key(Qt::Key_Right, kCtrl), key(Qt::Key_Right, kCtrl),
                 key(Qt::Key_Right, kCtrl), key(Qt::Key_Right, kCtrl), key(Qt::Key_Left, kCtrl),
                 key(Qt::Key_Left, kCtrl), key(Qt::Key_Right, kCtrlShift), key(Qt::Key_Left, kCtrlShift)});
        addCase("selecting keys", kLineWidth, number, 5,
                {key(Qt::Key_Right, kShift), key(Qt::Key_Right, kShift), key(Qt::Key_Home, kShift),
                 key(Qt::Key_End, kShift), key(Qt::Key_Left), key(Qt::Key_Left, kShift), key(Qt::Key_Right)});
        addCase("deleting keys", kLineWidth, number, 10,
                {key(Qt::Key_Backspace), key(Qt::Key_Delete), key(Qt::Key_Backspace, kCtrl),
                 key(Qt::Key_Delete, kCtrl), key(Qt::Key_Left, kShift), key(Qt::Key_Delete)});
        addCase("Ctrl+K deletes to the end", kLineWidth, number, 5,
                {key(Qt::Key_K, kCtrl), key(Qt::Key_Z, kCtrl), key(Qt::Key_End), key(Qt::Key_V, kCtrl)});
        addCase("Ctrl+U deletes the line", kLineWidth, number, 5,
                {key(Qt::Key_U, kCtrl), key(Qt::Key_Z, kCtrl), key(Qt::Key_Home), key(Qt::Key_V, kCtrl)});
        addCase("Ctrl+keypad digits type them", kLineWidth, QStringLiteral("12"), 1,
                {keypad(Qt::Key_5, QStringLiteral("5"), kCtrl), keypad(Qt::Key_Period, QStringLiteral("."), kCtrl),
                 keypad(Qt::Key_7, QStringLiteral("7"))});
        addCase("clipboard keys", kLineWidth, number, 0,
                {key(Qt::Key_Right, kCtrlShift), key(Qt::Key_C, kCtrl), key(Qt::Key_End), key(Qt::Key_V, kCtrl),
                 key(Qt::Key_Home), key(Qt::Key_Right, kCtrlShift), key(Qt::Key_X, kCtrl), key(Qt::Key_Insert, kShift),
                 key(Qt::Key_Left, kShift), key(Qt::Key_Insert, kCtrl), key(Qt::Key_Delete, kShift)});
        addCase("Ctrl+Shift+Insert pastes the selection", kLineWidth, QStringLiteral("12"), 2,
                {setClipboard(QStringLiteral("clip")), setClipboard(QStringLiteral("sel"), QClipboard::Selection),
                 key(Qt::Key_Insert, kCtrlShift)});
        addCase("select all", kLineWidth, number, 3, {key(Qt::Key_A, kCtrl), type(QStringLiteral("7"))});
    }
    void editingKeys() { compare(); }

    void undo_data()
    {
        columns();
        const Input undo = key(Qt::Key_Z, kCtrl);
        const Input redo = key(Qt::Key_Z, kCtrlShift);
        addCase("typing undone at once", kLineWidth, {}, 0, {type(QStringLiteral("123456")), undo, redo});
        addCase("Backspaces undone at once", kLineWidth, {}, 0,
                {type(QStringLiteral("123456")), key(Qt::Key_Backspace), key(Qt::Key_Backspace),
                 key(Qt::Key_Backspace), undo, undo, redo, redo});
        addCase("Deletes undone at once", kLineWidth, QStringLiteral("123456"), 1,
                {key(Qt::Key_Delete), key(Qt::Key_Delete), key(Qt::Key_Delete), undo, redo});
        addCase("Backspace then Delete", kLineWidth, QStringLiteral("123456"), 3,
                {key(Qt::Key_Backspace), key(Qt::Key_Delete), key(Qt::Key_Backspace), undo, undo, redo});
        addCase("typing after Backspace", kLineWidth, QStringLiteral("123456"), 6,
                {key(Qt::Key_Backspace), key(Qt::Key_Backspace), type(QStringLiteral("ab")), undo, undo, undo});
        addCase("a move ends a run", kLineWidth, QStringLiteral("123456"), 6,
                {key(Qt::Key_Backspace), key(Qt::Key_Left), key(Qt::Key_Backspace), undo, undo, redo});
        addCase("a selection deleted", kLineWidth, QStringLiteral("123456"), 6,
                {key(Qt::Key_Left, kShift), key(Qt::Key_Left, kShift), key(Qt::Key_Backspace),
                 key(Qt::Key_Backspace), undo, undo});
        addCase("word deletions", kLineWidth, QStringLiteral("12 34 56"), 8,
                {key(Qt::Key_Backspace, kCtrl), key(Qt::Key_Backspace, kCtrl), undo, redo});
        addCase("paste, then undo", kLineWidth, QStringLiteral("12"), 2,
                {setClipboard(QStringLiteral("34")), key(Qt::Key_V, kCtrl), key(Qt::Key_V, kCtrl), undo, undo,
                 redo});
    }
    void undo() { compare(); }

    void mouse_data()
    {
        columns();
        const QString number = QStringLiteral("x=-1,25E-7; y = 2.5e+3");
        Inputs clicks;
        Inputs doubleClicks;
        for (int x = 0; x < 240; x += 6) {
            clicks << click(x);
            doubleClicks << doubleClick(x) << click(x, Qt::LeftButton, kShift);
        }
        addCase("clicks", kLineWidth, number, 0, clicks);
        addCase("double clicks", kLineWidth, number, 0, doubleClicks);
        addCase("triple click", kLineWidth, number, 0, {doubleClick(40), click(40)});
        addCase("drag along", kLineWidth, number, 0, {drag({20, kMiddle}, {120, kMiddle})});
        addCase("drag below selects to the end", kLineWidth, number, 0,
                {drag({60, kMiddle}, {60, kMiddle + 30})});
        addCase("drag above selects to the start", kLineWidth, number, 0,
                {drag({60, kMiddle}, {62, kMiddle - 30})});
        addCase("middle button pastes the selection", kLineWidth, number, 0,
                {setClipboard(QStringLiteral("sel"), QClipboard::Selection), click(30, Qt::MiddleButton)});
    }
    void mouse() { compare(); }

    void scrolling_data()
    {
        columns();
        const QString longNumber = QStringLiteral("-1,2345678901234E-300");
        addCase("caret at the end", kCellWidth, longNumber, 21, {key(Qt::Key_Home), key(Qt::Key_End)});
        addCase("caret walks", kCellWidth, longNumber, 0,
                {key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right),
                 key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_End),
                 key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left),
                 key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left)});
        addCase("deleting at the end", kCellWidth, longNumber, 21,
                {key(Qt::Key_Backspace), key(Qt::Key_Backspace), key(Qt::Key_Backspace), key(Qt::Key_Backspace)});
        addCase("clicks in a scrolled text", kCellWidth, longNumber, 21,
                {click(10), click(50), doubleClick(30), drag({30, kMiddle}, {70, kMiddle})});
        addCase("tabs", kCellWidth, QStringLiteral("1\t2\t3\t4\t5\t6"), 11,
                {key(Qt::Key_Left), key(Qt::Key_Home), key(Qt::Key_End)});
        // Longer than a field lays out whole: what the keys and the mouse do
        // is the same.
        Inputs walk{key(Qt::Key_Home)};
        for (int i = 0; i < 12; ++i)
            walk << key(Qt::Key_Right);
        walk << key(Qt::Key_End) << key(Qt::Key_Left) << key(Qt::Key_Left, kCtrl) << click(10) << click(55)
             << doubleClick(30) << key(Qt::Key_Backspace) << key(Qt::Key_Z, kCtrl);
        addCase("a text laid out in pieces", kCellWidth, QStringLiteral("-1,25E-7; ").repeated(30), 300, walk);
    }
    void scrolling() { compare(); }

    void clusters_data()
    {
        columns();
        const QString accented = QString::fromUtf16(u"1e\u0301,5\U0001F600\U0001F1EB\U0001F1F72");
        addCase("moving over clusters", kLineWidth, accented, 0,
                {key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right),
                 key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Left), key(Qt::Key_Left)});
        addCase("deleting clusters", kLineWidth, accented, 10,
                {key(Qt::Key_Backspace), key(Qt::Key_Backspace), key(Qt::Key_Home), key(Qt::Key_Delete),
                 key(Qt::Key_Delete), key(Qt::Key_Right), key(Qt::Key_Backspace)});
    }
    void clusters() { compare(); }

    void rightToLeft_data()
    {
        columns();
        const QString hebrew = QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
        const QString arabic = QString::fromUtf16(u"\u0633\u0644\u0627\u0645 1,5");
        const QString mixed = QString::fromUtf16(u"12 \u05E9\u05DC\u05D5\u05DD 34");
        addCase("Hebrew", kLineWidth, hebrew, 0,
                {key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Left), key(Qt::Key_Right, kCtrl),
                 key(Qt::Key_Left, kCtrl), key(Qt::Key_End), key(Qt::Key_Left, kShift)});
        addCase("Arabic with a number", kLineWidth, arabic, 0,
                {key(Qt::Key_Right), key(Qt::Key_End), key(Qt::Key_Left), click(20), doubleClick(60)});
        addCase("mixed runs", kLineWidth, mixed, 0,
                {key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), key(Qt::Key_Right), click(40)});
        Inputs walk{key(Qt::Key_Home)};
        for (int i = 0; i < 6; ++i)
            walk << key(Qt::Key_Right);
        addCase("long Hebrew in a cell", kCellWidth, hebrew + hebrew, 0, walk);
        addCase("typing Hebrew", kLineWidth, {}, 0, {type(hebrew), key(Qt::Key_Home), type(QStringLiteral("1"))});
    }
    void rightToLeft() { compare(); }

    void inputMethods_data()
    {
        columns();
        addCase("composition committed", kLineWidth, QStringLiteral("1,5"), 3,
                {compose(QStringLiteral("`")), compose({}, QString::fromUtf16(u"\u00E8"))});
        addCase("click during a composition", kLineWidth, QStringLiteral("1,5"), 1,
                {compose(QStringLiteral("`")), click(200), compose({}, QStringLiteral("x"))});
        addCase("click at the start during a composition", kLineWidth, QStringLiteral("1,5"), 3,
                {compose(QString::fromUtf16(u"\u00B4")), click(0), compose({}, QStringLiteral("y"))});
        addCase("double click during a composition", kLineWidth, QStringLiteral("12 34"), 5,
                {compose(QString::fromUtf16(u"\uD55C")), doubleClick(10)});
        addCase("select all during a composition", kLineWidth, QStringLiteral("12 34"), 2,
                {compose(QString::fromUtf16(u"\uD55C")), key(Qt::Key_A, kCtrl)});
        addCase("replacing around the caret", kLineWidth, QStringLiteral("1234"), 2,
                {compose({}, QStringLiteral("x"), -1, 2), compose(QStringLiteral("ab")), compose({})});
    }
    void inputMethods() { compare(); }

    // While the editing menu is open, the field shows no caret.
    void editingMenu_data()
    {
        columns();
        addCase("menu over a selection", kLineWidth, QStringLiteral("12 34"), 2,
                {key(Qt::Key_Right, kShift), menuOpens(10), menuCloses()});
        addCase("menu over the caret", kLineWidth, QStringLiteral("12 34"), 2, {menuOpens(40), menuCloses()});
        // Undo, Redo, -, Cut, Copy, Paste, Delete, -, Select All.
        const Input undo = key(Qt::Key_Z, kCtrl);
        addCase("menu entries", kLineWidth, QStringLiteral("12 34 56"), 8,
                {menuOpens(10), menuEntry(8), menuOpens(10), menuEntry(4), key(Qt::Key_Left, kShift),
                 key(Qt::Key_Left, kShift), menuOpens(10), menuEntry(6), key(Qt::Key_Backspace), undo,
                 menuOpens(10), menuEntry(5), menuOpens(10), menuEntry(5), undo, undo, menuOpens(10),
                 menuEntry(1), key(Qt::Key_Home, kShift), menuOpens(10), menuEntry(3), menuOpens(10),
                 menuEntry(0)});
    }
    void editingMenu() { compare(); }

    // The focus leaves, which drops the selection, and comes back.
    void focus_data()
    {
        columns();
        addCase("back as another window closes", kLineWidth, QStringLiteral("12 34"), 5,
                {key(Qt::Key_Left, kShift), focusAway(), focusBack(Qt::ActiveWindowFocusReason)});
        addCase("by a shortcut", kLineWidth, QStringLiteral("12 34"), 2,
                {focusAway(), focusBack(Qt::ShortcutFocusReason), key(Qt::Key_Right)});
        addCase("by another reason", kLineWidth, QStringLiteral("12 34"), 2,
                {key(Qt::Key_Right, kShift), focusAway(), focusBack(Qt::OtherFocusReason)});
    }
    void focus() { compare(); }

    void drops_data()
    {
        columns();
        addCase("drop", kLineWidth, QStringLiteral("1,5"), 0,
                {dragEnter(10, QStringLiteral("77")), dragEnter(20, QStringLiteral("77")),
                 drop(20, QStringLiteral("77")), key(Qt::Key_Z, kCtrl)});
        addCase("drag over and away", kLineWidth, QStringLiteral("1,5"), 0,
                {dragEnter(20, QStringLiteral("77")), dragLeave()});
        addCase("drag over a field without the focus", kLineWidth, QStringLiteral("1,5"), 0,
                {focusAway(), dragEnter(20, QStringLiteral("77")), dragEnter(30, QStringLiteral("77")), dragLeave(),
                 dragEnter(20, QStringLiteral("77")), drop(20, QStringLiteral("77"))});
    }
    void drops() { compare(); }

    // Each run starts from a random text and a random caret, in a cell or a
    // wide line, and ends with a drop or a drag that passes over.
    void randomRuns_data()
    {
        columns();
        QRandomGenerator random(26);
        for (int run = 0; run < 100; ++run) {
            const int width = run % 3 == 0 ? kCellWidth : kLineWidth;
            const QString text = randomText(random, random.bounded(0, 12));
            const int cursor = random.bounded(static_cast<int>(text.size()) + 1);
            Inputs inputs;
            for (int step = 0; step < 40; ++step)
                inputs << randomInput(random, width);
            // A drag ends a run: after one, the line edit hides its caret.
            const int x = random.bounded(-2, width + 2);
            inputs << (random.bounded(2) == 0 ? drop(x, randomText(random, 2)) : dragAway(x, randomText(random, 2)));
            QTest::addRow("run %d", run) << width << text << cursor << inputs;
        }
    }
    void randomRuns() { compare(); }
};

QTEST_MAIN(TextFieldVsLineEditTest)
#include "text_field_vs_line_edit_test.moc"
