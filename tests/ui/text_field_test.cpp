// SPDX-License-Identifier: GPL-3.0-or-later
// The text field on its own in a small window, driven as a user drives it:
// keys, the mouse, the clipboard, input methods, drops, the window's
// shortcuts, its editing menu and assistive technologies, with short texts
// and with one of ten million characters.

#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TextField;

namespace {

// The field's width in pixels. init() makes the window 20 wider, which leaves a margin of 10 on
// either side, and PastTheEnd points stay within it.
constexpr int kFieldWidth = 400;
// Characters enough to be wider than the field.
constexpr int kWindow = 50;
// Characters more than a text field lays out whole.
constexpr int kShownWindow = 300;
// Counted in UTF-16 code units, like every position in these tables. longText() is built to
// exactly this length, so rows may use the constant as the position after the last character.
constexpr int kLongLength = 10'000'000;

// Sixteen code units: the words start at 0, 6 and 11 and the blanks stand at 5 and 10. The tables'
// carets and selections are worked out from these positions, so another text here would mean new
// numbers there.
const QString kWords = QStringLiteral("alpha beta gamma");
// e and a combining acute accent: one character of two code points.
const QString kAccented = QString::fromUtf16(u"e\u0301");
// U+1F600, outside the basic plane: one code point of two code units.
const QString kFace = QString::fromUtf16(u"\U0001F600");
// A flag: one character of two code points outside the basic plane.
const QString kFlag = QString::fromUtf16(u"\U0001F1EB\U0001F1F7");

// Ten million characters in no repeating pattern, with a character of two
// code points at each end.
const QString& longText()
{
    // Built on the first call and kept until the program ends, so the tests that need it share one
    // text instead of building ten million characters for every row.
    static const QString text = [] {
        // Forty characters of one code unit each, so each turn of the loop below adds exactly one
        // unit. The blank and the punctuation give the text word boundaries.
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ,.-");
        QString built;
        built.reserve(kLongLength);
        built += kAccented;
        // A fixed seed gives the same text on every run, so a failure at some position can be
        // reproduced.
        QRandomGenerator random(20240611);
        // Stops two code units short, which leaves room for the closing accented e: 2 + 9,999,996
        // + 2 makes exactly 10,000,000.
        while (built.size() < kLongLength - kAccented.size())
            built += letters[random.bounded(static_cast<int>(letters.size()))];
        built += kAccented;
        return built;
    }();
    return text;
}

// A run of keys for a row of a table.
class Keys {
public:
    // Records the key click without sending it, since no widget exists yet when a table is filled.
    // Returning the object itself lets a row chain its keys in the order they are to be pressed.
    Keys& press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        events_.addKeyClick(key, modifiers);
        return *this;
    }
    // Records one click per character, so type("abc") counts as three edits and three textChanged
    // signals in the tables, not one.
    Keys& type(const char* latin1)
    {
        events_.addKeyClicks(QString::fromLatin1(latin1));
        return *this;
    }
    // Sends the recorded events to the widget in the order they were added. The widget is chosen
    // here because init() makes a new field for every row.
    void simulate(QWidget* widget) { events_.simulate(widget); }

private:
    // Copying a QTestEventList clones its events. That is what lets clipboardKeys_data() extend
    // copies of one shared run without changing the original.
    QTestEventList events_;
};

// These are typed as the flags type, not as the single enumerator, because a value streamed into a
// table must have exactly the type its column was declared with, and windowShortcuts_data()
// declares Qt::KeyboardModifiers.
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Where the pointer goes, derived from where the field draws its text.
enum class Spot {
    LeftSide,    // the left quarter of a character: the caret goes before it
    RightSide,   // the right quarter of a character: the caret goes after it
    PastTheEnd,  // right of the last character
    LeftEdge,    // the field's left edge, before the first character
};

// One step of a mouse gesture. It holds a place in the text instead of a pixel position: perform()
// works out the point when the step's turn comes, from the layout the field has by then.
struct Pointer {
    QTest::MouseAction action;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    Spot spot;
    // The index of the character in code units. It counts for LeftSide and RightSide; the other
    // two spots find their point without it, so their rows leave it at 0.
    int character;
};
using Gesture = QList<Pointer>;

// A whole click, button down and up at the same point. The drags in the tables are made from
// press(), moveTo() and release() instead.
Pointer click(Spot spot, int character = 0)
{
    return {QTest::MouseClick, Qt::LeftButton, Qt::NoModifier, spot, character};
}
Pointer shiftClick(Spot spot, int character = 0)
{
    return {QTest::MouseClick, Qt::LeftButton, Qt::ShiftModifier, spot, character};
}
Pointer rightClick(Spot spot, int character = 0)
{
    return {QTest::MouseClick, Qt::RightButton, Qt::NoModifier, spot, character};
}
Pointer middleClick(Spot spot, int character = 0)
{
    return {QTest::MouseClick, Qt::MiddleButton, Qt::NoModifier, spot, character};
}
// Leaves the button down, so a gesture that begins with this has to end with a release();
// otherwise the field would still be in a drag when the results are read.
Pointer press(Spot spot, int character = 0)
{
    return {QTest::MousePress, Qt::LeftButton, Qt::NoModifier, spot, character};
}
// The button and modifiers are placeholders: perform() sends a move through QTest::mouseMove,
// which takes neither.
Pointer moveTo(Spot spot, int character = 0)
{
    return {QTest::MouseMove, Qt::NoButton, Qt::NoModifier, spot, character};
}
Pointer release(Spot spot, int character = 0)
{
    return {QTest::MouseRelease, Qt::LeftButton, Qt::NoModifier, spot, character};
}

// One event of an input method: a composition, a commit that may replace a
// range around the caret, and the composition's caret or a selection.
struct Composing {
    // Text the input method is still composing. The field draws it at the caret but keeps it out
    // of text(), as the rows of inputMethod_data() expect.
    QString preedit;
    QString commit;
    // Counted from the caret, negative for text before it. With "hello" and the caret at 5, from
    // -2 and length 2 cover "lo", so committing "p!" gives "help!".
    int replaceFrom = 0;
    int replaceLength = 0;
    // The caret's place within the composition. With -1 send() leaves the attribute out, and the
    // caret is then expected after the composition.
    int preeditCursor = -1;
    // Where the selection starts, counted in the surrounding text that the field reports, which
    // for a long text is not the position in the field. With -1 no selection is sent.
    int selectStart = -1;
    int selectLength = 0;
};
using Composition = QList<Composing>;

// An empty text here stands for a cancelled composition: the event then carries neither a
// composition nor a commit.
Composing preedit(const QString& text)
{
    return {text, {}};
}
// The composition part is empty, so this event also ends a composition that is under way.
Composing commit(const QString& text)
{
    return {{}, text};
}
Composing commitReplacing(const QString& text, int from, int length)
{
    return {{}, text, from, length};
}
Composing selecting(int start, int length)
{
    return {{}, {}, 0, 0, -1, start, length};
}

// Turns one step into a QInputMethodEvent and delivers it before returning, so the field can be
// checked straight after the call. Parts left at their defaults are not put into the event.
void send(QWidget* widget, const Composing& step)
{
    QList<QInputMethodEvent::Attribute> attributes;
    // The length of 1 asks for a visible caret; with 0 the input method would be asking for a
    // hidden one.
    if (step.preeditCursor >= 0)
        attributes.append({QInputMethodEvent::Cursor, step.preeditCursor, 1});
    if (step.selectStart >= 0)
        attributes.append({QInputMethodEvent::Selection, step.selectStart, step.selectLength});
    QInputMethodEvent event(step.preedit, attributes);
    // An empty commit still has to be passed on when it comes with a range, since that is how an
    // input method deletes text. Testing the commit text alone would lose the row "an empty commit
    // deleting a range".
    if (!step.commit.isEmpty() || step.replaceFrom != 0 || step.replaceLength != 0)
        event.setCommitString(step.commit, step.replaceFrom, step.replaceLength);
    QApplication::sendEvent(widget, &event);
}

// The entries of an editing menu as the user sees them.
QStringList entries(const QMenu& menu)
{
    // Separators become "--" and disabled entries get a suffix, so a single comparison of two
    // lists covers the names, their order, their grouping and which of them are available.
    QStringList seen;
    for (const QAction* action : menu.actions())
        seen << (action->isSeparator() ? QStringLiteral("--")
                                       : action->text() + (action->isEnabled() ? "" : " (unavailable)"));
    return seen;
}

// These three let a table row name the action that its test body then switches on.
enum class Edit { Insert, Delete, Replace };
enum class Dropped { PlainText, RichText, NoText };
enum class FocusBy { Tab, Backtab, Click };

}  // namespace

// QTest stores and fetches table values by metatype, so each type of this file used as a column is
// declared here. The macro has to stand at global scope, hence after the unnamed namespace is
// closed. Gesture and Composition need no line of their own: a QList of a declared type gets its
// metatype from the element.
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Pointer)
Q_DECLARE_METATYPE(Composing)
Q_DECLARE_METATYPE(Spot)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Dropped)
Q_DECLARE_METATYPE(FocusBy)

class TextFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // The three controls are children of window_, which deletes them. init() assigns new ones
    // before every test, so these pointers are valid from init() to cleanup().
    QPushButton* before_ = nullptr;
    TextField* field_ = nullptr;
    QPushButton* after_ = nullptr;

    // Finds a point from the rectangles the field itself reports, so no glyph widths are assumed.
    // The height is the middle of the caret's rectangle, which is on the line of text whichever
    // character is meant. The text must already be set, as the layout is read at once.
    QPoint pointAt(Spot spot, int character) const
    {
        const int y = field_->cursorRect().center().y();
        const auto inSight = [this](int position) {
            const QRect rect = field_->characterRect(position);
            // A character scrolled out of sight has no usable rectangle. Ending the program with
            // its index is clearer than clicking at a wrong place and failing later on a caret
            // that seems unrelated.
            if (rect.isEmpty())
                qFatal("character %d of the field is out of sight", position);
            return rect;
        };
        switch (spot) {
        // A quarter of the way in, the point is well clear of the character's middle, where the
        // nearest caret position changes. For a rectangle starting at 100 and 16 wide it is 104,
        // so the caret goes to the character's own index.
        case Spot::LeftSide: {
            const QRect rect = inSight(character);
            return {rect.left() + rect.width() / 4, y};
        }
        // The mirror image: for a rectangle from 100 to 115 the point is 111, past the middle, so
        // the caret goes to the index after the character.
        case Spot::RightSide: {
            const QRect rect = inSight(character);
            return {rect.right() - rect.width() / 4, y};
        }
        // Twenty pixels beyond the last character, but at least 4 inside the field's right edge:
        // at a width of 400 the point never goes past 396, so the event still falls on the field.
        // The text must not be empty, as its last character is the reference.
        case Spot::PastTheEnd:
            return {qMin(inSight(static_cast<int>(field_->text().size()) - 1).right() + 20, field_->width() - 4), y};
        case Spot::LeftEdge:
            break;
        }
        return {1, y};
    }

    // Works out the point afresh for each step, because an earlier step may have moved the caret
    // and with it the part of the text in view.
    void perform(const Pointer& pointer)
    {
        const QPoint at = pointAt(pointer.spot, pointer.character);
        if (pointer.action == QTest::MouseMove)
            QTest::mouseMove(field_, at);
        else
            QTest::mouseEvent(pointer.action, field_, pointer.button, pointer.modifiers, at);
    }

    // Sends the series a real double click consists of: a full click, the double click event, and
    // the release that follows it. The button is up again at the end, so a third click can come
    // straight after.
    void doubleClick(const QPoint& at)
    {
        QTest::mouseClick(field_, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(field_, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(field_, Qt::LeftButton, Qt::NoModifier, at);
    }

    QVariant query(Qt::InputMethodQuery property) const { return field_->inputMethodQuery(property); }

    // The run of keys of a row, from a text with the caret at `cursor`: the
    // text, caret and selection it leaves, and one textChanged per change.
    void keysLeave()
    {
        // The names fetched here must match the columns of keyColumns(), which fills the tables of
        // both tests that share this body.
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(Keys, keys);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        QFETCH(int, changes);

        // setText() comes first because it moves the caret to the end; the caret set before it
        // would be lost.
        field_->setText(text);
        field_->setCursorPosition(cursor);
        // The spy is made after the text is set, so that the setup is not counted among the
        // changes.
        QSignalSpy changed(field_, &TextField::textChanged);
        keys.simulate(field_);
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(field_->selectedText(), selected);
        QCOMPARE(changed.count(), changes);
        // The last signal must carry the final text, not one from before the last edit. Rows
        // without a change are left out, as there is no last signal to look at.
        if (changes > 0)
            QCOMPARE(changed.last().at(0).toString(), after);
    }

    // The columns in the order in which the rows give their values. `cursor` is the caret before
    // the keys and `caret` the one after them; `changes` counts each textChanged, those from undo
    // and redo included.
    static void keyColumns()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("changes");
    }

    // Whether the platform's keys redo with Ctrl+Y as well as Ctrl+Shift+Z
    // (not so on X11 without a desktop's key theme).
    // Whether the platform's keys are those of the Windows scheme, which has
    // no key to delete to the end of the line.
    static bool windowsKeys() { return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty(); }

    // Asks Qt for the bindings in force instead of naming platforms. The Ctrl+Y rows are added
    // when this holds, while Ctrl+Shift+Z has its rows in any case.
    static bool redoesWithCtrlY()
    {
        return QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }

private slots:
    // QTest runs this once, before the first init(), so the settings of the whole application are
    // in place before any of the tests' windows exist.
    void initTestCase()
    {
        prepareApplication();
        // A caret that does not blink: what the field shows does not depend
        // on when it is looked at.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }

    // Runs before every test and every row of a table, so that no text, selection or undo history
    // carries over from one row to the next.
    void init()
    {
        window_ = std::make_unique<QWidget>();
        // In this order in the focus chain.
        before_ = new QPushButton(QStringLiteral("before"), window_.get());
        // The field is created between the two buttons because Qt's focus order follows creation:
        // Tab from before_ and Shift+Tab from after_ must both land on the field for focusIn().
        field_ = new TextField(window_.get());
        after_ = new QPushButton(QStringLiteral("after"), window_.get());
        QFont font = field_->font();
        // Set in pixels, so the layout does not depend on the screen's resolution.
        // fontChangeLaysTheTextOutAgain() needs that too: it doubles pixelSize(), which is -1 for
        // a font set in points.
        font.setPixelSize(24);
        field_->setFont(font);
        // The controls are stacked by this height: the field starts at 50, after_ at 60 + height,
        // and the window ends at 100 + height, so there are gaps of 10 throughout.
        const int height = field_->fontMetrics().height() + 12;
        before_->setGeometry(10, 10, 100, 30);
        field_->setGeometry(10, 50, kFieldWidth, height);
        after_->setGeometry(10, 60 + height, 100, 30);
        window_->resize(kFieldWidth + 20, 100 + height);
        window_->show();
        // Showing and activating a window are completed by the window system in its own time. The
        // waits keep the order: a control has the focus only once its window is active, and the
        // key tests need it there.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        field_->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field_->hasFocus());
        // The clipboard belongs to the whole application or desktop, so a text left by the row
        // before would otherwise change what Paste does in this one.
        QGuiApplication::clipboard()->clear();
    }

    // Deletes the window and with it the controls. QTest calls this after a failed test too, so
    // the next init() always starts from nothing.
    void cleanup() { window_.reset(); }

    // The same text in a larger font is laid out again: its characters widen
    // at once, before any redraw, and stay so once drawn.
    void fontChangeLaysTheTextOutAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("laid out whole") << QStringLiteral("abc");
        // More than the kShownWindow characters, 300, up to which a text may be laid out whole, so
        // this row goes through the layout in pieces.
        QTest::newRow("laid out in pieces") << QString(1000, u'a');
    }

    void fontChangeLaysTheTextOutAgain()
    {
        QFETCH(QString, text);
        // The caret has to be at the start for character 0 to be in view: with the caret at the
        // end, a thousand characters would have scrolled it out of a field 400 wide.
        field_->setTextCaretAtStart(text);
        // Draws at once, without waiting for the event loop, so that a layout for the old font
        // exists before the font changes.
        field_->repaint();
        const int before = field_->characterRect(0).width();
        QVERIFY(before > 0);
        QFont font = field_->font();
        font.setPixelSize(font.pixelSize() * 2);
        field_->setFont(font);
        // Checked before anything is drawn, so a width kept from the old layout would show here.
        // The second check follows the redraw; the messages tell which of the two failed.
        QVERIFY2(field_->characterRect(0).width() > before, "before the redraw");
        field_->repaint();
        QVERIFY2(field_->characterRect(0).width() > before, "once drawn");
    }

    void editingKeys_data()
    {
        keyColumns();
        // Three characters typed give three changes, and the caret ends at 5 + 3 = 8.
        QTest::newRow("typing at the end") << "alpha" << 5 << Keys().type("bet") << "alphabet" << 8 << "" << 3;
        QTest::newRow("typing inside") << "ac" << 1 << Keys().type("b") << "abc" << 2 << "" << 1;
        // Ctrl+Shift+Left from 16 selects "gamma", and the typed x takes its place in a single
        // change: one signal for the replacement, not one for the deletion and another for the
        // letter.
        QTest::newRow("typing over a selection")
            << kWords << 16 << Keys().press(Qt::Key_Left, kCtrlShift).type("x") << "alpha beta x" << 12 << "" << 1;
        // Ctrl and Alt together are what AltGr sends on some platforms, so a character that comes
        // with both is typed, unlike a letter with Ctrl alone two rows further down.
        QTest::newRow("AltGr types") << "a" << 1 << Keys().press(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier)
                                     << "a@" << 2 << "" << 1;
        QTest::newRow("keypad digit types")
            << "a" << 1 << Keys().press(Qt::Key_5, Qt::KeypadModifier) << "a5" << 2 << "" << 1;
        QTest::newRow("Ctrl with a letter types nothing")
            << "abc" << 3 << Keys().press(Qt::Key_B, kCtrl) << "abc" << 3 << "" << 0;

        QTest::newRow("Backspace") << "abc" << 2 << Keys().press(Qt::Key_Backspace) << "ac" << 1 << "" << 1;
        // Backspace works by code point: of x, e and the accent, 3 code units, it removes the
        // accent alone and leaves "xe" with the caret at 2. Delete, further down, takes the
        // accented character as a whole.
        QTest::newRow("Backspace takes the accent off a character")
            << "x" + kAccented << 3 << Keys().press(Qt::Key_Backspace) << "xe" << 2 << "" << 1;
        // Both code units of the face have to go, from 3 down to 1; taking a single one would
        // leave half a surrogate pair in the text.
        QTest::newRow("Backspace takes a code point of two code units")
            << "x" + kFace << 3 << Keys().press(Qt::Key_Backspace) << "x" << 1 << "" << 1;
        // The flag is two code points of two code units each. Backspace removes the second one, so
        // the first two units stay and the caret goes from 4 to 2.
        QTest::newRow("Backspace takes half a flag")
            << kFlag << 4 << Keys().press(Qt::Key_Backspace) << kFlag.left(2) << 2 << "" << 1;
        // Nothing lies before the caret, so there is no change and no textChanged either.
        QTest::newRow("Backspace at the start")
            << "abc" << 0 << Keys().press(Qt::Key_Backspace) << "abc" << 0 << "" << 0;
        QTest::newRow("Backspace deletes a selection")
            << kWords << 16 << Keys().press(Qt::Key_Left, kCtrlShift).press(Qt::Key_Backspace) << "alpha beta " << 11
            << "" << 1;
        QTest::newRow("Delete") << "abc" << 1 << Keys().press(Qt::Key_Delete) << "ac" << 1 << "" << 1;
        // Delete goes by whole characters: the e and its accent, two code units, disappear in one
        // change, so no accent is left to join the x.
        QTest::newRow("Delete takes an accented character whole")
            << kAccented + "x" << 0 << Keys().press(Qt::Key_Delete) << "x" << 0 << "" << 1;
        QTest::newRow("Delete takes a flag whole")
            << kFlag + "x" << 0 << Keys().press(Qt::Key_Delete) << "x" << 0 << "" << 1;
        QTest::newRow("Delete at the end") << "abc" << 3 << Keys().press(Qt::Key_Delete) << "abc" << 3 << "" << 0;
        QTest::newRow("Delete deletes a selection")
            << kWords << 0 << Keys().press(Qt::Key_End, kShift).press(Qt::Key_Delete) << "" << 0 << "" << 1;

        QTest::newRow("Home") << "abc" << 1 << Keys().press(Qt::Key_Home) << "abc" << 0 << "" << 0;
        QTest::newRow("End") << "abc" << 1 << Keys().press(Qt::Key_End) << "abc" << 3 << "" << 0;
        // The caret moves over whole characters, from 0 to 2, and does not stop between the e and
        // its accent.
        QTest::newRow("Right steps over an accented character")
            << kAccented + "x" << 0 << Keys().press(Qt::Key_Right) << kAccented + "x" << 2 << "" << 0;
        QTest::newRow("Left steps over a flag") << kFlag << 4 << Keys().press(Qt::Key_Left) << kFlag << 0 << "" << 0;
        QTest::newRow("Left at the start") << "abc" << 0 << Keys().press(Qt::Key_Left) << "abc" << 0 << "" << 0;
        QTest::newRow("Right at the end") << "abc" << 3 << Keys().press(Qt::Key_Right) << "abc" << 3 << "" << 0;

        // The caret is the free end of the selection: from 3 it goes to 1, and "bc" lies between
        // the two.
        QTest::newRow("Shift+Left selects leftwards")
            << "abc" << 3 << Keys().press(Qt::Key_Left, kShift).press(Qt::Key_Left, kShift) << "abc" << 1 << "bc" << 0;
        // The start of the selection stays at 0 while the caret goes 1, 2 and back to 1, so the
        // last key shrinks the selection to "a" instead of starting a new one.
        QTest::newRow("Shift+Left takes back a selection made rightwards")
            << "abc" << 0
            << Keys().press(Qt::Key_Right, kShift).press(Qt::Key_Right, kShift).press(Qt::Key_Left, kShift) << "abc"
            << 1 << "a" << 0;
        QTest::newRow("Shift+Home") << kWords << 10 << Keys().press(Qt::Key_Home, kShift) << kWords << 0 << "alpha beta"
                                    << 0;
        QTest::newRow("Shift+End") << kWords << 6 << Keys().press(Qt::Key_End, kShift) << kWords << 16 << "beta gamma"
                                   << 0;
        // To the selection's end on the X11 scheme, one character on from
        // the caret on the Windows one.
        QTest::newRow("Right after a selection")
            << kWords << 10 << Keys().press(Qt::Key_Home, kShift).press(Qt::Key_Right) << kWords
            << (windowsKeys() ? 1 : 10) << "" << 0;
        // The same to the left: everything is selected with the caret at 16, so Left goes to the
        // selection's start, 0, or one character back from the caret, 15.
        QTest::newRow("Left after a selection")
            << kWords << 0 << Keys().press(Qt::Key_End, kShift).press(Qt::Key_Left) << kWords
            << (windowsKeys() ? 15 : 0) << "" << 0;

        // Leftwards the caret stops at the starts of words: from 16 to 11, and with a second press
        // to 6.
        QTest::newRow("Ctrl+Left") << kWords << 16 << Keys().press(Qt::Key_Left, kCtrl) << kWords << 11 << "" << 0;
        QTest::newRow("Ctrl+Left twice") << kWords << 16 << Keys().press(Qt::Key_Left, kCtrl).press(Qt::Key_Left, kCtrl)
                                         << kWords << 6 << "" << 0;
        // Rightwards it stops at the start of the next word, beyond the blank: 6, not 5. That is
        // why Ctrl+Shift+Right selects "alpha " with its blank and Ctrl+Delete removes the blank
        // with the word.
        QTest::newRow("Ctrl+Right") << kWords << 0 << Keys().press(Qt::Key_Right, kCtrl) << kWords << 6 << "" << 0;
        QTest::newRow("Ctrl+Shift+Right")
            << kWords << 0 << Keys().press(Qt::Key_Right, kCtrlShift) << kWords << 6 << "alpha " << 0;
        QTest::newRow("Ctrl+Backspace") << kWords << 16 << Keys().press(Qt::Key_Backspace, kCtrl) << "alpha beta " << 11
                                        << "" << 1;
        QTest::newRow("Ctrl+Delete") << kWords << 0 << Keys().press(Qt::Key_Delete, kCtrl) << "beta gamma" << 0 << ""
                                     << 1;
        // Shift+Left selects the last a alone, with the caret at 15. Ctrl+Backspace then carries
        // the selection on to the word's start at 11 and deletes "gamma" as one change.
        QTest::newRow("Ctrl+Backspace grows a selection to the word's start")
            << kWords << 16 << Keys().press(Qt::Key_Left, kShift).press(Qt::Key_Backspace, kCtrl) << "alpha beta "
            << 11 << "" << 1;

        QTest::newRow("Ctrl+A") << kWords << 3 << Keys().press(Qt::Key_A, kCtrl) << kWords << 16 << kWords << 0;
        QTest::newRow("Ctrl+A, then typing")
            << kWords << 3 << Keys().press(Qt::Key_A, kCtrl).type("x") << "x" << 1 << "" << 1;
    }
    void editingKeys() { keysLeave(); }

    // Each typed run is one step to undo; a move, a deletion or another
    // edit starts the next one.
    void undoRedoKeys_data()
    {
        keyColumns();
        // Three letters and one undo give four signals. The undo takes back the whole run, so the
        // text goes from "abc" to empty in one step.
        QTest::newRow("a typed run") << "" << 0 << Keys().type("abc").press(Qt::Key_Z, kCtrl) << "" << 0 << "" << 4;
        // Left closes the first run, so the undo takes back only the c of "acb" and leaves "ab"
        // with the caret at 1, where the c had been typed.
        QTest::newRow("typing after a move")
            << "" << 0 << Keys().type("ab").press(Qt::Key_Left).type("c").press(Qt::Key_Z, kCtrl) << "ab" << 1 << ""
            << 4;
        // The deletion is a step of its own: the undo brings back the d that Backspace removed,
        // not the text from before the d was typed. The next row undoes once more to reach that.
        QTest::newRow("Backspace after typing")
            << "abc" << 3 << Keys().type("d").press(Qt::Key_Backspace).press(Qt::Key_Z, kCtrl) << "abcd" << 4 << ""
            << 3;
        QTest::newRow("Backspace after typing, undone twice")
            << "abc" << 3 << Keys().type("d").press(Qt::Key_Backspace).press(Qt::Key_Z, kCtrl).press(Qt::Key_Z, kCtrl)
            << "abc" << 3 << "" << 4;
        // Undo restores the selection that the typing replaced, caret included: "gamma" is
        // selected again with the caret at 11.
        QTest::newRow("undo gives the selection back")
            << kWords << 16 << Keys().press(Qt::Key_Left, kCtrlShift).type("x").press(Qt::Key_Z, kCtrl) << kWords << 11
            << "gamma" << 2;
        // Three typed letters, the undo and the redo make five changes. The redo brings back the
        // whole run at once.
        QTest::newRow("Ctrl+Shift+Z") << "" << 0
                                      << Keys().type("abc").press(Qt::Key_Z, kCtrl).press(Qt::Key_Z, kCtrlShift)
                                      << "abc" << 3 << "" << 5;
        if (redoesWithCtrlY())
            QTest::newRow("Ctrl+Y") << "" << 0 << Keys().type("abc").press(Qt::Key_Z, kCtrl).press(Qt::Key_Y, kCtrl)
                                    << "abc" << 3 << "" << 5;
        // Typing c after the undo drops the undone "ab", so Ctrl+Shift+Z finds nothing to redo and
        // emits nothing: two letters, one undo and one more letter make four signals.
        QTest::newRow("an edit after an undo drops the redo")
            << "" << 0 << Keys().type("ab").press(Qt::Key_Z, kCtrl).type("c").press(Qt::Key_Z, kCtrlShift) << "c" << 1
            << "" << 4;
        // setText() starts a new history, so a text set by the program cannot be undone away by
        // the user.
        QTest::newRow("nothing to undo in a new text")
            << "abc" << 3 << Keys().press(Qt::Key_Z, kCtrl) << "abc" << 3 << "" << 0;
        // The second undo finds no step left, and neither the text nor the count of signals
        // changes: one for typing and one for the first undo.
        QTest::newRow("undo past the first step")
            << "a" << 1 << Keys().type("b").press(Qt::Key_Z, kCtrl).press(Qt::Key_Z, kCtrl) << "a" << 1 << "" << 2;
        QTest::newRow("a cut") << kWords << 16
                               << Keys().press(Qt::Key_Left, kCtrlShift).press(Qt::Key_X, kCtrl).press(Qt::Key_Z, kCtrl)
                               << kWords << 11 << "gamma" << 2;
        // Nothing was selected before the key, yet the undo leaves "gamma" selected with the caret
        // at 11, as it does after the cut above.
        QTest::newRow("Ctrl+Backspace") << kWords << 16
                                        << Keys().press(Qt::Key_Backspace, kCtrl).press(Qt::Key_Z, kCtrl) << kWords
                                        << 11 << "gamma" << 2;
    }
    void undoRedoKeys() { keysLeave(); }

    void clipboardKeys_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("clipboardAfter");

        // Selects "gamma", since setText() leaves the caret at 16. The rows press their further
        // keys on copies of this run, so it stays as it is for all of them.
        const Keys lastWord = Keys().press(Qt::Key_Left, kCtrlShift);
        QTest::newRow("Ctrl+C") << "old" << Keys(lastWord).press(Qt::Key_C, kCtrl) << kWords << 11 << "gamma";
        QTest::newRow("Ctrl+Insert") << "old" << Keys(lastWord).press(Qt::Key_Insert, kCtrl) << kWords << 11 << "gamma";
        // A copy without a selection leaves the clipboard's old text in place instead of emptying
        // it. The row for Ctrl+X expects the same and an unchanged text besides.
        QTest::newRow("Ctrl+C without a selection") << "old" << Keys().press(Qt::Key_C, kCtrl) << kWords << 16 << "old";
        QTest::newRow("Ctrl+X") << "old" << Keys(lastWord).press(Qt::Key_X, kCtrl) << "alpha beta " << 11 << "gamma";
        QTest::newRow("Shift+Delete") << "old" << Keys(lastWord).press(Qt::Key_Delete, kShift) << "alpha beta " << 11
                                      << "gamma";
        QTest::newRow("Ctrl+X without a selection") << "old" << Keys().press(Qt::Key_X, kCtrl) << kWords << 16 << "old";
        // Home first moves the caret away from the end, so the paste shows that the text goes in
        // at the caret: "x " lands at 0 and the caret ends after it, at 2.
        QTest::newRow("Ctrl+V at the caret")
            << "x " << Keys().press(Qt::Key_Home).press(Qt::Key_V, kCtrl) << "x " + kWords << 2 << "x ";
        QTest::newRow("Shift+Insert") << "x " << Keys().press(Qt::Key_Home).press(Qt::Key_Insert, kShift)
                                      << "x " + kWords << 2 << "x ";
        // The paste replaces the selected "gamma": "alpha beta " is 11 long, and the 5 letters of
        // "delta" bring the caret to 16.
        QTest::newRow("Ctrl+V over a selection")
            << "delta" << Keys(lastWord).press(Qt::Key_V, kCtrl) << "alpha beta delta" << 16 << "delta";
        QTest::newRow("Ctrl+V of an empty clipboard")
            << "" << Keys().press(Qt::Key_Home).press(Qt::Key_V, kCtrl) << kWords << 0 << "";
    }
    void clipboardKeys()
    {
        QFETCH(QString, clipboard);
        QFETCH(Keys, keys);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, clipboardAfter);

        QGuiApplication::clipboard()->setText(clipboard);
        field_->setText(kWords);
        // The caret is not set here: the rows count on setText() having left it at the end, so
        // that their first key starts from 16.
        keys.simulate(field_);
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    }

    // The caret and selection that clicks and drags leave, the text
    // "alpha beta gamma" in the field with the caret after it.
    void mouse_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");

        QTest::newRow("click on a character's left side") << Gesture{click(Spot::LeftSide, 6)} << 6 << "";
        QTest::newRow("click on a character's right side") << Gesture{click(Spot::RightSide, 6)} << 7 << "";
        // The caret is at 16 already when the text is set. The first click takes it to 0, so that
        // the second one has to move it for the row to pass.
        QTest::newRow("click past the end") << Gesture{click(Spot::LeftEdge), click(Spot::PastTheEnd)} << 16 << "";
        QTest::newRow("click at the left edge") << Gesture{click(Spot::LeftEdge)} << 0 << "";
        QTest::newRow("Shift+click after the caret")
            << Gesture{click(Spot::LeftEdge), shiftClick(Spot::RightSide, 4)} << 5 << "alpha";
        // Here the selection starts from the caret that setText() left at 16, so a Shift+click
        // before the g selects back to 11.
        QTest::newRow("Shift+click before the caret") << Gesture{shiftClick(Spot::LeftSide, 11)} << 11 << "gamma";
        // The start at 0 stays put through both Shift+clicks: the first selects up to 10, the
        // second moves the free end back to 5.
        QTest::newRow("Shift+click again moves the selection's free end")
            << Gesture{click(Spot::LeftEdge), shiftClick(Spot::RightSide, 9), shiftClick(Spot::RightSide, 4)} << 5
            << "alpha";
        QTest::newRow("click after a selection")
            << Gesture{click(Spot::LeftEdge), shiftClick(Spot::RightSide, 9), click(Spot::LeftSide, 6)} << 6 << "";
        // The right button is pressed on "gamma", outside the selection, and still neither moves
        // the caret from 5 nor clears "alpha", so the editing menu would act on what was selected.
        QTest::newRow("right click keeps the selection")
            << Gesture{click(Spot::LeftEdge), shiftClick(Spot::RightSide, 4), rightClick(Spot::LeftSide, 11)} << 5
            << "alpha";
        // The press puts the start before character 6 and the last move puts the caret after
        // character 9, at 10, so the four letters between them are selected.
        QTest::newRow("drag rightwards") << Gesture{press(Spot::LeftSide, 6), moveTo(Spot::RightSide, 9),
                                                    release(Spot::RightSide, 9)}
                                         << 10 << "beta";
        QTest::newRow("drag leftwards") << Gesture{press(Spot::RightSide, 9), moveTo(Spot::LeftSide, 6),
                                                   release(Spot::LeftSide, 6)}
                                        << 6 << "beta";
        QTest::newRow("drag past the end")
            << Gesture{press(Spot::LeftSide, 11), moveTo(Spot::PastTheEnd), release(Spot::PastTheEnd)} << 16 << "gamma";
        // The drag first selects to the right of 6, up to 11, and then crosses its own start to 2.
        // The start must hold at 6, so what remains is 2 to 6, "pha " with its blank.
        QTest::newRow("drag back over the start") << Gesture{press(Spot::LeftSide, 6), moveTo(Spot::LeftSide, 11),
                                                             moveTo(Spot::LeftSide, 2), release(Spot::LeftSide, 2)}
                                                  << 2 << "pha ";
    }
    void mouse()
    {
        QFETCH(Gesture, gesture);
        QFETCH(int, caret);
        QFETCH(QString, selected);

        field_->setText(kWords);
        // Clicks and drags move the caret and the selection but must not edit, so no signal at all
        // is expected.
        QSignalSpy changed(field_, &TextField::textChanged);
        for (const Pointer& pointer : gesture)
            perform(pointer);
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(field_->selectedText(), selected);
        QCOMPARE(field_->text(), kWords);
        QCOMPARE(changed.count(), 0);
    }

    // A double click selects the word or run of separators at the caret
    // position nearest the pointer, and on a blank the word before it; a
    // third click at the same place selects all.
    void multipleClicks_data()
    {
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<int>("character");
        // When this is false the two columns after it are not used; the rows fill them with the
        // left side of character 0 because a value is needed for every column.
        QTest::addColumn<bool>("thirdClick");
        QTest::addColumn<Spot>("thirdSpot");
        QTest::addColumn<int>("thirdCharacter");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");

        // alpha beta, gamma
        // 0     6   10 12
        QTest::newRow("inside a word") << Spot::LeftSide << 7 << false << Spot::LeftSide << 0 << 10 << "beta";
        QTest::newRow("a word's first letter") << Spot::LeftSide << 6 << false << Spot::LeftSide << 0 << 10 << "beta";
        // The right quarter of the last a is nearest to caret position 10, where the comma begins,
        // so the comma is selected and not the word under the pointer.
        QTest::newRow("a word's last letter, its right side")
            << Spot::RightSide << 9 << false << Spot::LeftSide << 0 << 11 << ",";
        QTest::newRow("a separator") << Spot::LeftSide << 10 << false << Spot::LeftSide << 0 << 11 << ",";
        // The left side of the blank is caret position 5, directly after "alpha", and the word
        // that ends there is the one selected.
        QTest::newRow("a blank") << Spot::LeftSide << 5 << false << Spot::LeftSide << 0 << 5 << "alpha";
        QTest::newRow("the first word") << Spot::LeftEdge << 0 << false << Spot::LeftSide << 0 << 5 << "alpha";
        // The nearest caret position is the end of the text, 17, and the word before it is
        // selected.
        QTest::newRow("past the end") << Spot::PastTheEnd << 0 << false << Spot::LeftSide << 0 << 17 << "gamma";
        QTest::newRow("triple click") << Spot::LeftSide << 7 << true << Spot::LeftSide << 7 << 17
                                      << "alpha beta, gamma";
        // A third click away from the double click's place is an ordinary click: the selection
        // goes and the caret lands at 1.
        QTest::newRow("third click elsewhere") << Spot::LeftSide << 13 << true << Spot::LeftSide << 1 << 1 << "";
    }
    void multipleClicks()
    {
        QFETCH(Spot, spot);
        QFETCH(int, character);
        QFETCH(bool, thirdClick);
        QFETCH(Spot, thirdSpot);
        QFETCH(int, thirdCharacter);
        QFETCH(int, caret);
        QFETCH(QString, selected);

        // The third click counts as one while the double click is recent: a
        // generous while, so that a slow machine does not make it a new one.
        QStyleHints* hints = QGuiApplication::styleHints();
        // The interval belongs to the whole application. The guard puts it back on every way out,
        // including the early return of a failed QCOMPARE, so later tests see the platform's own
        // value.
        const int interval = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(10'000);
        const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });

        field_->setText(QStringLiteral("alpha beta, gamma"));
        doubleClick(pointAt(spot, character));
        if (thirdClick)
            QTest::mouseClick(field_, Qt::LeftButton, Qt::NoModifier, pointAt(thirdSpot, thirdCharacter));
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(field_->selectedText(), selected);
    }

    // Where the platform has a selection clipboard, a mouse selection fills
    // it and the middle button pastes it at the pointer.
    void middleButton_data()
    {
        QTest::addColumn<QString>("selectionClipboard");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selectionClipboardAfter");

        QTest::newRow("middle click pastes at the pointer")
            << "new " << Gesture{middleClick(Spot::LeftSide, 6)} << "alpha new beta gamma" << 10 << "new ";
        // The Shift+click puts "alpha" on the selection clipboard in place of "new ", so that is
        // what the middle button inserts at 11; the caret ends after it, at 16.
        QTest::newRow("middle click pastes the field's own selection")
            << "new " << Gesture{click(Spot::LeftEdge), shiftClick(Spot::RightSide, 4), middleClick(Spot::LeftSide, 11)}
            << "alpha beta alphagamma" << 16 << "alpha";
        QTest::newRow("a drag fills the selection clipboard")
            << "old" << Gesture{press(Spot::LeftSide, 6), moveTo(Spot::RightSide, 9), release(Spot::RightSide, 9)}
            << kWords << 10 << "beta";
    }
    void middleButton()
    {
        QFETCH(QString, selectionClipboard);
        QFETCH(Gesture, gesture);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, selectionClipboardAfter);

        QClipboard* clipboard = QGuiApplication::clipboard();
        // Such a clipboard exists on X11, for instance, but not on Windows. The test is then
        // reported as skipped instead of passing without having checked anything.
        if (!clipboard->supportsSelection())
            QSKIP("this platform has no selection clipboard");
        clipboard->setText(selectionClipboard, QClipboard::Selection);
        field_->setText(kWords);
        for (const Pointer& pointer : gesture)
            perform(pointer);
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(clipboard->text(QClipboard::Selection), selectionClipboardAfter);
    }

    void focusIn_data()
    {
        QTest::addColumn<FocusBy>("by");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");

        QTest::newRow("Tab selects all") << FocusBy::Tab << 16 << kWords;
        QTest::newRow("Shift+Tab selects all") << FocusBy::Backtab << 16 << kWords;
        QTest::newRow("a click places the caret") << FocusBy::Click << 6 << "";
    }
    void focusIn()
    {
        QFETCH(FocusBy, by);
        QFETCH(int, caret);
        QFETCH(QString, selected);

        field_->setText(kWords);
        // Neither the end, where setText() leaves the caret, nor any caret the rows expect. The
        // focus change itself must move it to 16 or 6.
        field_->setCursorPosition(3);
        switch (by) {
        case FocusBy::Tab:
            // init() gave the field the focus, so it has to go elsewhere first; otherwise the key
            // or the click would not bring it in.
            before_->setFocus();
            QTest::keyClick(before_, Qt::Key_Tab);
            break;
        case FocusBy::Backtab:
            after_->setFocus();
            QTest::keyClick(after_, Qt::Key_Tab, kShift);
            break;
        case FocusBy::Click:
            before_->setFocus();
            // The click that brings the focus also places the caret, and nothing gets selected, in
            // contrast to the keyboard's way in.
            QTest::mouseClick(field_, Qt::LeftButton, Qt::NoModifier, pointAt(Spot::LeftSide, 6));
            break;
        }
        QVERIFY(field_->hasFocus());
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(field_->selectedText(), selected);
    }

    void leavingTheFieldDeselects()
    {
        field_->setText(kWords);
        // Selects "beta" with the caret at its end, 10. Losing the selection must leave the caret
        // there, which the last check of this test looks at.
        field_->setSelection(6, 4);
        QTest::keyClick(field_, Qt::Key_Tab);
        QVERIFY(after_->hasFocus());
        QVERIFY(!field_->hasSelectedText());
        QCOMPARE(field_->cursorPosition(), 10);
    }

    // Another window taking the activation takes nothing from the field:
    // its selection is there when the user comes back.
    void anotherWindowKeepsTheSelection()
    {
        field_->setText(kWords);
        field_->setSelection(6, 4);
        // A window of its own, without a parent. Being a local object it closes at the end of the
        // test, even after a failed check, and does not stay active over the next one.
        QWidget other;
        other.resize(120, 60);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!field_->hasFocus());
        QCOMPARE(field_->selectedText(), QStringLiteral("beta"));

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Activation is reported by the window system, and the focus may come back a little later,
        // so this check is retried for a while.
        QTRY_VERIFY(field_->hasFocus());
        QCOMPARE(field_->selectedText(), QStringLiteral("beta"));
        QCOMPARE(field_->cursorPosition(), 10);
    }

    // A field that the window's activation finds without the focus (another
    // control of the inactive window was clicked) keeps no selection.
    void activationWithTheFocusElsewhereDeselects()
    {
        field_->setText(kWords);
        field_->setSelection(6, 4);
        QWidget other;
        other.resize(120, 60);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // While its window is inactive, before_ does not get the focus yet: Qt notes it as the
        // control that will have it once the window is active again. The field, which was the one
        // noted until now, is passed over.
        before_->setFocus(Qt::MouseFocusReason);

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTRY_VERIFY(before_->hasFocus());
        // Retried, as the field may drop its selection slightly after before_ has received the
        // focus. The caret is still expected at 10 afterwards.
        QTRY_VERIFY(!field_->hasSelectedText());
        QCOMPARE(field_->cursorPosition(), 10);
    }

    // The text, caret and selection after a run of input method events from
    // a text with the given selection, and what the field tells the input
    // method then: never its composition.
    void inputMethod_data()
    {
        QTest::addColumn<QString>("text");
        // Where the selection starts; `cursor` is where it ends and where the caret is. Equal
        // values mean a caret and no selection.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Composition>("events");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("changes");

        QTest::newRow("a commit") << "ac" << 1 << 1 << Composition{commit("b")} << "abc" << 2 << "" << 1;
        QTest::newRow("a commit over a selection")
            << kWords << 11 << 16 << Composition{commit("delta")} << "alpha beta delta" << 16 << "" << 1;
        QTest::newRow("a composition") << "ac" << 1 << 1 << Composition{preedit("xy")} << "ac" << 1 << "" << 0;
        // The two compositions change nothing in the text, so the commit's signal is the only one.
        // The Z replaces the composition, which leaves no trace in "aZc".
        QTest::newRow("a composition, then its commit")
            << "ac" << 1 << 1 << Composition{preedit("x"), preedit("xy"), commit("Z")} << "aZc" << 2 << "" << 1;
        // The empty composition ends the one before it. The text was never touched, so no change
        // is reported.
        QTest::newRow("a composition cancelled")
            << "ac" << 1 << 1 << Composition{preedit("xy"), preedit("")} << "ac" << 1 << "" << 0;
        // The range of 2 starting 2 before the caret at 5 is "lo"; the commit takes its place and
        // the caret ends behind it, at 5 again.
        QTest::newRow("a commit replacing text before the caret")
            << "hello" << 5 << 5 << Composition{commitReplacing("p!", -2, 2)} << "help!" << 5 << "" << 1;
        // With the caret at 0 the range starts at 1 and covers the b. The caret then follows the
        // inserted X, at 2, and does not stay where it was.
        QTest::newRow("a commit replacing text after the caret")
            << "abc" << 0 << 0 << Composition{commitReplacing("X", 1, 1)} << "aXc" << 2 << "" << 1;
        QTest::newRow("an empty commit deleting a range")
            << "abc" << 3 << 3 << Composition{commitReplacing("", -1, 1)} << "ab" << 2 << "" << 1;
        QTest::newRow("a selection") << kWords << 16 << 16 << Composition{selecting(6, 4)} << kWords << 10 << "beta"
                                     << 0;
        // One event that carries both parts. The commit has to be applied first, giving "abc",
        // since the selection refers to the text after it: 0 to 1 selects "a" with the caret at 1.
        Composing commitAndSelect = commit("c");
        commitAndSelect.selectStart = 0;
        commitAndSelect.selectLength = 1;
        QTest::newRow("a commit, then a selection")
            << "ab" << 2 << 2 << Composition{commitAndSelect} << "abc" << 1 << "a" << 1;
    }
    void inputMethod()
    {
        QFETCH(QString, text);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(Composition, events);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        QFETCH(int, changes);

        field_->setText(text);
        field_->setSelection(anchor, cursor - anchor);
        QSignalSpy changed(field_, &TextField::textChanged);
        for (const Composing& step : events)
            send(field_, step);
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(field_->selectedText(), selected);
        QCOMPARE(changed.count(), changes);
        // These texts are short, so the surrounding text is the whole one and its positions are
        // those of the field. In the rows that end in a composition it must not contain the
        // letters being composed.
        QCOMPARE(query(Qt::ImSurroundingText).toString(), after);
        QCOMPARE(query(Qt::ImCursorPosition).toInt(), caret);
        QCOMPARE(query(Qt::ImCurrentSelection).toString(), selected);
    }

    // A composition shows where the caret is, as if it were typed there,
    // its own caret where the input method puts it.
    void compositionShowsAtTheCaret_data()
    {
        QTest::addColumn<int>("preeditCursor");
        QTest::addColumn<int>("shownCaret");

        // The composition "bc" begins at caret position 1, so its end is at 3. Without a caret
        // from the input method the field shows its own there.
        QTest::newRow("caret after the composition") << -1 << 3;
        QTest::newRow("caret at its start") << 0 << 1;
        QTest::newRow("caret inside it") << 1 << 2;
        QTest::newRow("caret at its end") << 2 << 3;
    }
    void compositionShowsAtTheCaret()
    {
        QFETCH(int, preeditCursor);
        QFETCH(int, shownCaret);

        // The reference: "abcd" really typed in, with its caret at the place the composition's
        // caret should have. The second half builds the same look from "ad" with "bc" being
        // composed after the a.
        field_->setText(QStringLiteral("abcd"));
        field_->setCursorPosition(shownCaret);
        const QImage typed = field_->grab().toImage();
        const QRect typedCaret = field_->cursorRect();

        field_->setText(QStringLiteral("ad"));
        field_->setCursorPosition(1);
        Composing composing = preedit("bc");
        composing.preeditCursor = preeditCursor;
        send(field_, composing);
        QCOMPARE(field_->text(), QStringLiteral("ad"));
        QCOMPARE(field_->cursorRect(), typedCaret);
        // Compared as pictures, so the composition must be drawn exactly like ordinary text, and
        // the d pushed to where it stands in "abcd". The caret is in the picture too, which works
        // because initTestCase() stops it from blinking.
        QCOMPARE(field_->grab().toImage(), typed);
    }

    // A new text set while a composition is under way shows without it.
    void aNewTextDropsTheComposition()
    {
        field_->setText(QStringLiteral("7,5"));
        // Taken before there is any composition. The later picture is compared with it because
        // text() alone would not tell whether composed letters are still being drawn.
        const QImage plain = field_->grab().toImage();

        field_->setText(QStringLiteral("ad"));
        field_->setCursorPosition(1);
        send(field_, preedit("bc"));
        field_->setText(QStringLiteral("7,5"));
        QCOMPARE(field_->text(), QStringLiteral("7,5"));
        QCOMPARE(field_->grab().toImage(), plain);
    }

    // What the input method is told of the text around the caret is the
    // text there, whatever its length, and no more than a stretch of it when
    // the text is long.
    void surroundingText_data()
    {
        QTest::addColumn<bool>("isLong");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");

        QTest::newRow("a short text") << false << 6 << 10;
        QTest::newRow("a long text, near its start") << true << 50 << 100;
        // The start lies after the caret, so this selection was made leftwards; the field has to
        // report the two ends the right way round, not merely the selected stretch.
        QTest::newRow("a long text, in its middle") << true << 5'000'010 << 5'000'000;
        QTest::newRow("a long text, at its end") << true << kLongLength - 5 << kLongLength;
    }
    void surroundingText()
    {
        QFETCH(bool, isLong);
        QFETCH(int, anchor);
        QFETCH(int, cursor);

        // A reference, so that no copy is made whichever of the two texts it stands for.
        const QString& text = isLong ? longText() : kWords;
        field_->setText(text);
        // The length is negative when the start lies after the caret: from 5,000,010 with length
        // -10 the caret ends at 5,000,000.
        field_->setSelection(anchor, cursor - anchor);
        const QString surrounding = query(Qt::ImSurroundingText).toString();
        const int at = query(Qt::ImCursorPosition).toInt();
        QCOMPARE(query(Qt::ImAbsolutePosition).toInt(), cursor);
        // The field reports the caret within the stretch it hands out, so the difference is where
        // that stretch begins in the text. For the short text it is 10 - 10 = 0.
        const int from = cursor - at;
        QVERIFY(from >= 0);
        QVERIFY(at <= surrounding.size());
        // Compared with == inside QVERIFY and not with QCOMPARE, so that a failure does not print
        // thousands of characters.
        QVERIFY(surrounding == text.mid(from, surrounding.size()));
        // The start of the selection must be counted from the same origin as the caret, or an
        // input method would take the wrong letters for selected.
        QCOMPARE(from + query(Qt::ImAnchorPosition).toInt(), anchor);
        QCOMPARE(query(Qt::ImCurrentSelection).toString(), text.mid(qMin(anchor, cursor), qAbs(cursor - anchor)));
        // A short text must come whole. For a long one there is just an upper bound, far below ten
        // million, which leaves the size of the stretch to the field.
        if (!isLong)
            QCOMPARE(surrounding, text);
        else
            QVERIFY(surrounding.size() < 100'000);

        const QString before = query(Qt::ImTextBeforeCursor).toString();
        const QString afterCaret = query(Qt::ImTextAfterCursor).toString();
        // An empty answer is right when nothing lies on that side of the caret. Otherwise there
        // must be some text, and the next checks compare it with what adjoins the caret.
        QVERIFY(!before.isEmpty() || cursor == 0);
        QVERIFY(!afterCaret.isEmpty() || cursor == text.size());
        QVERIFY(before == text.mid(cursor - before.size(), before.size()));
        QVERIFY(afterCaret == text.mid(cursor, afterCaret.size()));
    }

    // An input method places a selection in the text it was told of: the
    // field selects what the input method saw there.
    void inputMethodSelectsWhatItWasTold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");

        QTest::newRow("a short text") << QStringLiteral("one target two") << 14;
        // The caret stands 10 characters into the run of y: " target " is 8 long, so that is 3018.
        // "target" itself starts at 3001, near enough to the caret to be within the reported
        // stretch.
        QTest::newRow("a long text") << QString(3000, u'x') + QStringLiteral(" target ") + QString(3000, u'y')
                                     << 3000 + 8 + 10;
    }
    void inputMethodSelectsWhatItWasTold()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);

        field_->setText(text);
        field_->setCursorPosition(cursor);
        const QString surrounding = query(Qt::ImSurroundingText).toString();
        // Searched in what the field reported, as an input method would do. For the long text this
        // index may differ from 3001, and the field has to add the beginning of the stretch
        // itself.
        const int start = static_cast<int>(surrounding.indexOf(QStringLiteral("target")));
        QVERIFY(start >= 0);
        send(field_, selecting(start, 6));
        QCOMPARE(field_->selectedText(), QStringLiteral("target"));
        QCOMPARE(field_->selectionStart(), static_cast<int>(text.indexOf(QStringLiteral("target"))));
    }

    // An editing key is the field's, not the window's: a shortcut of the
    // window on it does not fire while the field has the focus. Other keys
    // reach the window's shortcuts and leave the text alone.
    void windowShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The text the key event carries. It is empty for keys that type nothing, and
        // sendKeyEvent() is given it explicitly.
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<bool>("fieldTakesIt");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");

        // The field holds "alpha betax", its x just typed.
        const QString typed = QStringLiteral("alpha betax");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << kCtrl << "" << true << "alpha beta" << 10 << "";
        // Nothing has been undone, so there is nothing to redo. The key still belongs to the field
        // and the window's shortcut stays silent.
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << kCtrlShift << "" << true << typed << 11 << "";
        if (redoesWithCtrlY())
            QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << kCtrl << "" << true << typed << 11 << "";
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << kCtrl << "" << true << typed << 11 << typed;
        // Without a selection there is nothing to copy or cut, but these keys are not handed to
        // the window on that account.
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << kCtrl << "" << true << typed << 11 << "";
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << kCtrl << "" << true << typed << 11 << "";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << kCtrl << "" << true << "alpha betaxQ" << 12 << "";
        QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << "" << true << typed << 0 << "";
        QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "" << true << typed << 10 << "";
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << kShift << "" << true << typed << 10 << "x";
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << kCtrl << "" << true << typed << 6 << "";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << "" << true << "alpha beta"
                                   << 10 << "";
        // The field deletes a word with this key when nothing else wants it, as editingKeys_data()
        // shows, but it lets a shortcut of the window go first: the text stays as it is.
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << kCtrl << "" << false << typed << 11 << "";
        QTest::newRow("a letter") << int(Qt::Key_Y) << Qt::KeyboardModifiers() << "y" << true << "alpha betaxy" << 12
                                  << "";
        QTest::newRow("Shift and a letter") << int(Qt::Key_Y) << kShift << "Y" << true << "alpha betaxY" << 12 << "";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << kCtrl << "" << false << typed << 11 << "";
        // Close to the key for copying but not an editing key, so the extra Shift sends it on to
        // the window.
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << kCtrlShift << "" << false << typed << 11 << "";
        QTest::newRow("F2") << int(Qt::Key_F2) << Qt::KeyboardModifiers() << "" << false << typed << 11 << "";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "" << false << typed << 11 << "";
    }
    void windowShortcuts()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, keyText);
        QFETCH(bool, fieldTakesIt);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(QString, selected);

        QGuiApplication::clipboard()->setText(QStringLiteral("Q"));
        field_->setText(QStringLiteral("alpha beta"));
        // The x is typed by a key, not set with the text, so that Ctrl+Z has a step to take back.
        QTest::keyClick(field_, 'x');
        // A local object, destroyed before cleanup() deletes the window it belongs to, so one
        // row's shortcut cannot catch the next row's key.
        QShortcut shortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key(key))), window_.get());
        QSignalSpy fired(&shortcut, &QShortcut::activated);

        QTest::sendKeyEvent(QTest::Click, field_, Qt::Key(key), keyText, modifiers);
        // Exactly one of the two reacts. A key the field claims must not fire the shortcut as
        // well, and a key it does not claim fires it once.
        QCOMPARE(fired.count(), fieldTakesIt ? 0 : 1);
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->cursorPosition(), caret);
        QCOMPARE(field_->selectedText(), selected);
    }

    // The editing menu has the entries of the toolkit's own line edit in the
    // same state, under the same names and in the same language, each
    // available when the toolkit's is.
    void editingMenuEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("undone");
        QTest::addColumn<QString>("clipboard");

        QTest::newRow("empty") << "" << 0 << 0 << "" << false << "";
        QTest::newRow("empty, something to paste") << "" << 0 << 0 << "" << false << "x";
        QTest::newRow("a caret") << kWords << 3 << 0 << "" << false << "x";
        QTest::newRow("a selection") << kWords << 6 << 4 << "" << false << "";
        QTest::newRow("all selected") << kWords << 0 << 16 << "" << false << "x";
        // Inserting over the selected "beta" leaves an edit to take back, so Undo is available;
        // the next row undoes it, and then Redo is.
        QTest::newRow("after an edit") << kWords << 6 << 4 << "delta" << false << "x";
        QTest::newRow("after an undo") << kWords << 6 << 4 << "delta" << true << "x";
    }
    void editingMenuEntries()
    {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, inserted);
        QFETCH(bool, undone);
        QFETCH(QString, clipboard);

        // Set before the menus are made, since whether Paste is available depends on what the
        // clipboard holds at that moment.
        QGuiApplication::clipboard()->setText(clipboard);
        // Takes the names and the order from Qt's own line edit at run time, so the test holds in
        // whatever language the menus appear. The window owns it and deletes it in cleanup().
        auto* toolkits = new QLineEdit(window_.get());
        // A generic lambda, so that the very same calls bring both widgets into the state to be
        // compared although their types differ.
        const auto prepare = [&](auto* edit) {
            edit->setText(text);
            edit->setSelection(selectionStart, selectionLength);
            if (!inserted.isEmpty())
                edit->insert(inserted);
            if (undone)
                edit->undo();
        };
        prepare(toolkits);
        prepare(field_);
        // The caller owns the menu that this call returns, so both menus are held in smart
        // pointers and deleted when the test ends.
        const std::unique_ptr<QMenu> expected(toolkits->createStandardContextMenu());
        const std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
        QCOMPARE(entries(*menu), entries(*expected));
    }

    void editingMenuActs_data()
    {
        // The action's object name, by which findChild() looks it up, and not its label, which
        // changes with the language.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("clipboard");

        // The field holds "alpha beta gamma", "beta" selected, typed over
        // "delta"; the clipboard holds "x".
        QTest::newRow("Undo") << "edit-undo"
                              << "alpha delta gamma"
                              << "delta"
                              << "x";
        // Removes the word and leaves the blanks on both sides of it, hence the two blanks in a
        // row.
        QTest::newRow("Cut") << "edit-cut"
                             << "alpha  gamma"
                             << ""
                             << "beta";
        QTest::newRow("Copy") << "edit-copy" << kWords << "beta"
                              << "beta";
        QTest::newRow("Paste") << "edit-paste"
                               << "alpha x gamma"
                               << ""
                               << "x";
        QTest::newRow("Delete") << "edit-delete"
                                << "alpha  gamma"
                                << ""
                                << "x";
        QTest::newRow("Select All") << "edit-select-all" << kWords << kWords << "x";
    }
    void editingMenuActs()
    {
        QFETCH(QString, entry);
        QFETCH(QString, after);
        QFETCH(QString, selected);
        QFETCH(QString, clipboard);

        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        field_->setText(QStringLiteral("alpha delta gamma"));
        // Covers "delta", which the next line replaces. That edit is what Undo takes back; the
        // selection made after it, 6 to 10, is what the other entries work on.
        field_->setSelection(6, 5);
        field_->insert(QStringLiteral("beta"));
        field_->setSelection(6, 4);
        const std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
        QAction* action = menu->findChild<QAction*>(entry);
        QVERIFY(action);
        // Triggering a disabled action does nothing, so without this check a wrongly disabled
        // entry would show up merely as an unchanged text.
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->selectedText(), selected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    void accessibleTextReadsTheField()
    {
        // Ten code units: the x at 0, the face at 1 and 2, the accented e at 3 and 4, the blank at
        // 5 and "beta" from 6 to 9. The offsets below follow from this.
        const QString text = "x" + kFace + kAccented + " beta";
        field_->setText(text);
        // Qt keeps and deletes this interface, so the test does not free it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field_);
        QVERIFY(accessible);
        QAccessibleTextInterface* textInterface = accessible->textInterface();
        QVERIFY(textInterface);
        QVERIFY(accessible->editableTextInterface());
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QVERIFY(accessible->state().editable);

        QCOMPARE(textInterface->characterCount(), static_cast<int>(text.size()));
        QCOMPARE(textInterface->text(0, static_cast<int>(text.size())), text);
        // Offsets count code units and the end is not included: 1 to 3 is the face with both its
        // halves, 3 to 5 the e with its accent.
        QCOMPARE(textInterface->text(1, 3), kFace);
        QCOMPARE(textInterface->text(3, 5), kAccented);
        QCOMPARE(textInterface->cursorPosition(), static_cast<int>(text.size()));

        // The first argument is the number of the selection. The field has a single one, so it is
        // 0 here and in the calls below.
        textInterface->setSelection(0, 6, 10);
        QCOMPARE(field_->selectedText(), QStringLiteral("beta"));
        int start = -1;
        int end = -1;
        QCOMPARE(textInterface->selectionCount(), 1);
        textInterface->selection(0, &start, &end);
        QCOMPARE(start, 6);
        QCOMPARE(end, 10);
        textInterface->removeSelection(0);
        QVERIFY(!field_->hasSelectedText());
        QCOMPARE(textInterface->selectionCount(), 0);

        textInterface->setCursorPosition(1);
        QCOMPARE(field_->cursorPosition(), 1);
        QCOMPARE(textInterface->cursorPosition(), 1);

        // Where a character is drawn, on the screen, and back.
        const QRect drawn = field_->characterRect(7);
        QVERIFY(!drawn.isEmpty());
        // Assistive technologies work in screen coordinates and the field in its own, so the
        // rectangle has to be moved by the field's place on the screen. The next check goes the
        // opposite way.
        QCOMPARE(textInterface->characterRect(7), drawn.translated(field_->mapToGlobal(QPoint(0, 0))));
        QCOMPARE(textInterface->offsetAtPoint(field_->mapToGlobal(pointAt(Spot::LeftSide, 7))), 7);
    }

    // Edits through the accessible interface replace the whole text, as the
    // toolkit's line edit's do: the text changes once, the caret ends after
    // it, and there is nothing left to undo.
    void accessibleEdits_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        // For an insertion start and end are the same and the end is not used. The caret goes to
        // the end of the new text, 20, not to the end of what was inserted, 10.
        QTest::newRow("insert inside") << Edit::Insert << 6 << 6 << "new "
                                       << "alpha new beta gamma" << 20;
        QTest::newRow("insert at the end") << Edit::Insert << 16 << 16 << "!"
                                           << "alpha beta gamma!" << 17;
        // The end is not included: 6 to 11 is "beta" and the blank after it, which leaves a single
        // blank between the two remaining words.
        QTest::newRow("delete a word") << Edit::Delete << 6 << 11 << ""
                                       << "alpha gamma" << 11;
        QTest::newRow("delete to the end") << Edit::Delete << 10 << 16 << ""
                                           << "alpha beta" << 10;
        QTest::newRow("replace a word") << Edit::Replace << 6 << 10 << "delta"
                                        << "alpha delta gamma" << 17;
        QTest::newRow("replace all") << Edit::Replace << 0 << 16 << "x"
                                     << "x" << 1;
    }
    void accessibleEdits()
    {
        QFETCH(Edit, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, caret);

        field_->setText(kWords);
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(field_)->editableTextInterface();
        QVERIFY(editable);
        QSignalSpy changed(field_, &TextField::textChanged);
        switch (edit) {
        case Edit::Insert:
            editable->insertText(start, inserted);
            break;
        case Edit::Delete:
            editable->deleteText(start, end);
            break;
        case Edit::Replace:
            editable->replaceText(start, end, inserted);
            break;
        }
        QCOMPARE(field_->text(), after);
        QCOMPARE(field_->cursorPosition(), caret);
        // A replacement is one change, not a deletion followed by an insertion, so a listener
        // never sees the text in between.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), after);

        // The edit set a new text and so a new history. Ctrl+Z must then change nothing and emit
        // nothing, which the repeated checks confirm.
        QVERIFY(!field_->isUndoAvailable());
        QTest::keyClick(field_, Qt::Key_Z, kCtrl);
        QCOMPARE(field_->text(), after);
        QCOMPARE(changed.count(), 1);
    }

    // A text dropped on the field goes in where it is dropped, as one step
    // to undo, whatever is selected; data without text is refused.
    void drop_data()
    {
        QTest::addColumn<Dropped>("dropped");
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        QTest::newRow("inside") << Dropped::PlainText << Spot::LeftSide << 6 << "alpha new beta gamma" << 10;
        QTest::newRow("at the start") << Dropped::PlainText << Spot::LeftEdge << 0 << "new alpha beta gamma" << 4;
        QTest::newRow("past the end") << Dropped::PlainText << Spot::PastTheEnd << 0 << "alpha beta gammanew " << 20;
        // The right side of character 9 is position 10, before the blank. The dropped text brings
        // a blank of its own, so two follow each other, and the caret ends at 14.
        QTest::newRow("rich text") << Dropped::RichText << Spot::RightSide << 9 << "alpha betanew  gamma" << 14;
        QTest::newRow("no text") << Dropped::NoText << Spot::LeftSide << 6 << kWords << 16;
    }
    void drop()
    {
        QFETCH(Dropped, dropped);
        QFETCH(Spot, spot);
        QFETCH(int, character);
        QFETCH(QString, after);
        QFETCH(int, caret);

        field_->setText(kWords);
        // "gamma" is selected while the text is dropped elsewhere. The drop must neither replace
        // the selected word nor go to the caret at 16.
        field_->setSelection(11, 5);
        QMimeData data;
        switch (dropped) {
        case Dropped::PlainText:
            data.setText(QStringLiteral("new "));
            break;
        case Dropped::RichText:
            // The data offers both forms, and the field is expected to take the plain one: no
            // markup may appear in the text.
            data.setHtml(QStringLiteral("<b>new </b>"));
            data.setText(QStringLiteral("new "));
            break;
        case Dropped::NoText:
            data.setData(QStringLiteral("application/octet-stream"), "new ");
            break;
        }
        const bool takes = dropped != Dropped::NoText;
        // Worked out once, before the events, so that all three name the same point even if the
        // field marks the place of the drop meanwhile.
        const QPoint at = pointAt(spot, character);
        QSignalSpy changed(field_, &TextField::textChanged);

        // The events of a drag in the order Qt delivers them, made by hand and sent straight to
        // the field. The field has to answer the first two as well, since in a real drag a refusal
        // there means that no drop follows.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field_, &enter);
        QCOMPARE(enter.isAccepted(), takes);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field_, &move);
        QCOMPARE(move.isAccepted(), takes);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field_, &drop);
        QCOMPARE(drop.isAccepted(), takes);

        QCOMPARE(field_->text(), after);
        QCOMPARE(changed.count(), takes ? 1 : 0);
        // For refused data the caret is not compared. For the others one Ctrl+Z must bring back
        // the whole text, which shows that the drop was a single step.
        if (takes) {
            QCOMPARE(field_->cursorPosition(), caret);
            QTest::keyClick(field_, Qt::Key_Z, kCtrl);
            QCOMPARE(field_->text(), kWords);
        }
    }

    // One character with a hundred thousand combining marks, then another:
    // the field keeps the text exact, and draws the cluster as its base with
    // its first 31 marks, the character after it where it follows them.
    void aClusterOfManyMarksIsDrawnWithItsFirstMarks()
    {
        // With the two digits the text is 100,002 code units, yet just two characters for the
        // user: the 1 with its marks, and the 5.
        const QString marks(100'000, QChar(0x0301));
        const QString text = QStringLiteral("1") + marks + QStringLiteral("5");
        field_->setText(text);
        // Brings the start into view, so that the digit, its marks and the 5 after them are what
        // the picture shows.
        field_->setCursorPosition(0);
        const QImage drawn = field_->grab().toImage();
        // The cut to 31 marks concerns the drawing alone. The text must still hold every mark, and
        // End, below, must take the caret past all of them.
        QVERIFY(field_->text() == text);
        QTest::keyClick(field_, Qt::Key_End);
        QCOMPARE(field_->cursorPosition(), text.size());

        // The reference is drawn by the same field from a text that really has no more than 31
        // marks, with the caret at the same place.
        field_->setText(QStringLiteral("1") + marks.left(31) + QStringLiteral("5"));
        field_->setCursorPosition(0);
        QCOMPARE(drawn, field_->grab().toImage());
    }

    // Keys at either end of a text of ten million characters: the text
    // exact, the caret where the keys put it, and the field showing what it
    // shows of the characters around the caret alone, kShownWindow of them:
    // enough to be laid out in pieces too.
    void aLongTextEditsAtBothEnds_data()
    {
        QTest::addColumn<Keys>("keys");
        // The expected text is described as a change to the long one: `head`, then the text
        // without its first `cutHead` and last `cutTail` code units, then `tail`. The rows can
        // thus stay short.
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("cutHead");
        QTest::addColumn<int>("cutTail");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("caretNearEnd");
        // Counted back from the end of the expected text when `caretNearEnd` is true, and forward
        // from its start otherwise.
        QTest::addColumn<int>("caretOffset");

        // The text starts and ends with an accented e of two code points.
        QTest::newRow("End") << Keys().press(Qt::Key_Home).press(Qt::Key_End) << "" << 0 << 0 << "" << true << 0;
        QTest::newRow("Home") << Keys().press(Qt::Key_Home) << "" << 0 << 0 << "" << false << 0;
        // Home comes first because setText() leaves the caret at the end already: End then has to
        // cross the whole text.
        QTest::newRow("typing at the end")
            << Keys().press(Qt::Key_Home).press(Qt::Key_End).type("xy") << "" << 0 << 0 << "xy" << true << 0;
        // One code unit is cut, the accent, and the e stays, as with a short text. Delete at the
        // start cuts two, since it takes the character whole.
        QTest::newRow("Backspace at the end takes the accent")
            << Keys().press(Qt::Key_End).press(Qt::Key_Backspace) << "" << 0 << 1 << "" << true << 0;
        QTest::newRow("typing, then Backspace at the end")
            << Keys().press(Qt::Key_End).type("xy").press(Qt::Key_Backspace) << "" << 0 << 0 << "x" << true << 0;
        // The caret steps over the e and its accent together, so it stands 2 before the end.
        QTest::newRow("Left at the end") << Keys().press(Qt::Key_End).press(Qt::Key_Left) << "" << 0 << 0 << "" << true
                                         << 2;
        QTest::newRow("typing at the start")
            << Keys().press(Qt::Key_Home).type("xy") << "xy" << 0 << 0 << "" << false << 2;
        QTest::newRow("typing, then Backspace at the start")
            << Keys().press(Qt::Key_Home).type("xy").press(Qt::Key_Backspace).press(Qt::Key_Backspace) << "" << 0 << 0
            << "" << false << 0;
        QTest::newRow("Backspace at the start")
            << Keys().press(Qt::Key_Home).press(Qt::Key_Backspace) << "" << 0 << 0 << "" << false << 0;
        QTest::newRow("Delete at the start takes the accented e")
            << Keys().press(Qt::Key_Home).press(Qt::Key_Delete) << "" << 2 << 0 << "" << false << 0;
        QTest::newRow("Right at the start")
            << Keys().press(Qt::Key_Home).press(Qt::Key_Right) << "" << 0 << 0 << "" << false << 2;
        QTest::newRow("typing at the start, undone")
            << Keys().press(Qt::Key_Home).type("xy").press(Qt::Key_Z, kCtrl) << "" << 0 << 0 << "" << false << 0;
        QTest::newRow("typing at the end, undone")
            << Keys().press(Qt::Key_End).type("xy").press(Qt::Key_Z, kCtrl) << "" << 0 << 0 << "" << true << 0;
        // Everything is selected and then replaced: cutting all 10,000,000 code units leaves
        // `head` alone, "x", with the caret at 1.
        QTest::newRow("Shift+Home, then typing") << Keys().press(Qt::Key_End).press(Qt::Key_Home, kShift).type("x")
                                                 << "x" << kLongLength << 0 << "" << false << 1;
    }
    void aLongTextEditsAtBothEnds()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, head);
        QFETCH(int, cutHead);
        QFETCH(int, cutTail);
        QFETCH(QString, tail);
        QFETCH(bool, caretNearEnd);
        QFETCH(int, caretOffset);

        const QString& text = longText();
        const QString expected = head + text.mid(cutHead, text.size() - cutHead - cutTail) + tail;
        const int size = static_cast<int>(expected.size());
        const int caret = caretNearEnd ? size - caretOffset : caretOffset;

        field_->setText(text);
        keys.simulate(field_);
        // The length and the two ends are compared first, because QCOMPARE prints what differs and
        // these pieces are short enough to read. The whole text follows in a QVERIFY, which prints
        // none of it.
        QCOMPARE(field_->text().size(), expected.size());
        QCOMPARE(field_->text().left(kWindow), expected.left(kWindow));
        QCOMPARE(field_->text().right(kWindow), expected.right(kWindow));
        QVERIFY(field_->text() == expected);
        QCOMPARE(field_->cursorPosition(), caret);
        // Taken before the field gets the short text below, with which the same field draws the
        // picture to compare with.
        const QImage shown = field_->grab().toImage();

        // The stretch of 300 characters at the end where the caret is. The caret is shifted by the
        // same amount: at the very end of the text it becomes 300, the end of the stretch.
        const int from = caretNearEnd ? qMax(0, size - kShownWindow) : 0;
        const QString window = expected.mid(from, kShownWindow);
        field_->setText(window);
        field_->setCursorPosition(caret - from);
        // Equal pictures mean that the ten million characters around the stretch have no effect on
        // what is shown, neither on the scrolling nor on the glyphs' places.
        QCOMPARE(shown, field_->grab().toImage());
    }
};

// Supplies a main() that creates the application and runs the tests. The moc file has to be
// included after the class because a Q_OBJECT class defined in a source file has no header from
// which its meta-object code would be built.
QTEST_MAIN(TextFieldTest)
#include "text_field_test.moc"
