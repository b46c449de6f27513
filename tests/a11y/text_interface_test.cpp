// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "form_fixture.h"
#include "ui/text_field/text_field.h"

namespace {

// The events the toolkit sends assistive technologies about one object, in
// words, as they are sent.
class EventLog {
public:
    // The toolkit keeps one update handler for the whole process, so only one log can listen at a
    // time. While it is installed, events go to record() instead of the platform's accessibility
    // bridge.
    EventLog() { QAccessible::installUpdateHandler(&EventLog::record); }
    // Puts back no handler at all, not the one found before, so a second log alive at this moment
    // would stop receiving events.
    ~EventLog() { QAccessible::installUpdateHandler(nullptr); }

    // Forgets what was recorded before, so a caller can prepare the object first and then record
    // only what the steps cause. The pointer is compared, not followed, and null ends the watch.
    void watch(QObject* object)
    {
        watched_ = object;
        events_.clear();
    }
    // The exchange leaves an empty list behind, so the same event is not handed out twice.
    QStringList take() { return std::exchange(events_, {}); }

private:
    static void record(QAccessibleEvent* event)
    {
        // The handler hears of every object in the process, so events about the window or the
        // other field are dropped here. An event is put into words at once because it is not sure
        // to outlive this call.
        if (event->object() == watched_)
            events_ << describe(event);
    }

    // The type of an event tells its class, which is what makes each cast below valid. The words
    // carry positions and texts, so that two lists of events compare as plain strings.
    static QString describe(QAccessibleEvent* event)
    {
        switch (event->type()) {
        case QAccessible::TextCaretMoved:
            return QStringLiteral("caret %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        case QAccessible::TextSelectionChanged: {
            auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            return QStringLiteral("selection %1-%2 caret %3")
                .arg(selection->selectionStart())
                .arg(selection->selectionEnd())
                .arg(selection->cursorPosition());
        }
        case QAccessible::TextInserted: {
            auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
            return QStringLiteral("insert %1 '%2' caret %3")
                .arg(insert->changePosition())
                .arg(insert->textInserted())
                .arg(insert->cursorPosition());
        }
        case QAccessible::TextRemoved: {
            auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
            return QStringLiteral("remove %1 '%2' caret %3")
                .arg(remove->changePosition())
                .arg(remove->textRemoved())
                .arg(remove->cursorPosition());
        }
        // One event for a replacement: the place, the text taken out, the text put in, then the
        // caret. Replacing "bc" in "abcd" by "x" would read "update 1 'bc' 'x' caret 2".
        case QAccessible::TextUpdated: {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            return QStringLiteral("update %1 '%2' '%3' caret %4")
                .arg(update->changePosition())
                .arg(update->textRemoved())
                .arg(update->textInserted())
                .arg(update->cursorPosition());
        }
        // Other kinds are kept by their number in hexadecimal, so that an event sent by one field
        // and not by the other still makes the comparison fail.
        default:
            return QStringLiteral("event 0x%1").arg(int(event->type()), 0, 16);
        }
    }

    // Static because the toolkit takes a plain function as its handler, which has no log object to
    // reach. Whatever logs exist share this state.
    static inline QObject* watched_ = nullptr;
    static inline QStringList events_;
};

QAccessible::TextBoundaryType boundaryNamed(const QString& name)
{
    if (name == "char")
        return QAccessible::CharBoundary;
    if (name == "word")
        return QAccessible::WordBoundary;
    if (name == "sentence")
        return QAccessible::SentenceBoundary;
    if (name == "line")
        return QAccessible::LineBoundary;
    if (name == "paragraph")
        return QAccessible::ParagraphBoundary;
    // Ends the test program, so a misspelt boundary in a table cannot pass for an answer.
    qFatal("no boundary %s", qPrintable(name));
}

// The text a client asks for from `start` to `end`, -1 standing for the end.
QString textForRange(QAccessibleTextInterface* text, int start, int end)
{
    // Only an end of -1 is translated. A start after the end, or an end past the text, reaches the
    // field as it stands, so that its own handling gets compared.
    return text->text(start, end == -1 ? text->characterCount() : end);
}

// Makes one call of the text interfaces, as a screen reader's requests reach
// the toolkit (its D-Bus method's name), or one key the user presses, and
// gives the answer in words.
QString call(QWidget* widget, const QString& step)
{
    // Splitting keeps empty pieces, so joining the later words with a space gives back the exact
    // text to type or insert, double spaces included.
    const QStringList words = step.split(' ');
    const QString& name = words[0];
    // A word that is no number reads as 0, so a mistyped offset in a step would quietly ask about
    // the start of the text.
    auto number = [&](int k) { return words[k].toInt(); };
    // The interface belongs to the toolkit's cache and is not deleted here. The widget must offer
    // both the text and the editable text interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    // A found piece is told with its bounds, the end being the offset after its last character:
    // "cd" in "ab cd" reads "'cd' 3-5".
    auto piece = [](const QString& found, int start, int end) {
        return QStringLiteral("'%1' %2-%3").arg(found).arg(start).arg(end);
    };

    if (name == "GetText")
        return textForRange(text, number(1), number(2));
    if (name == "GetCharacterCount")
        return QString::number(text->characterCount());
    if (name == "GetCaretOffset")
        return QString::number(text->cursorPosition());
    // Calls without an answer give an empty string. What they did shows in the events and in the
    // final state that runOn collects.
    if (name == "SetCaretOffset") {
        text->setCursorPosition(number(1));
        return {};
    }
    if (name == "GetNSelections")
        return QString::number(text->selectionCount());
    if (name == "GetSelection") {
        // Given values beforehand, so the answer is defined even if the call leaves them alone for
        // an index that names no selection.
        int start = 0, end = 0;
        text->selection(number(1), &start, &end);
        return QStringLiteral("%1-%2").arg(start).arg(end);
    }
    if (name == "SetSelection") {
        // The step gives only the two offsets; the selection set is the first one, index 0.
        text->setSelection(0, number(1), number(2));
        return {};
    }
    if (name == "AddSelection") {
        text->addSelection(number(1), number(2));
        return {};
    }
    if (name == "RemoveSelection") {
        text->removeSelection(number(1));
        return {};
    }
    if (name == "GetTextAtOffset" || name == "GetTextBeforeOffset" || name == "GetTextAfterOffset") {
        // With -1 set beforehand, a call that finds nothing and leaves the bounds alone answers
        // "'' -1--1".
        int start = -1, end = -1;
        const QAccessible::TextBoundaryType boundary = boundaryNamed(words[2]);
        QString found;
        if (name == "GetTextAtOffset")
            found = text->textAtOffset(number(1), boundary, &start, &end);
        else if (name == "GetTextBeforeOffset")
            found = text->textBeforeOffset(number(1), boundary, &start, &end);
        else
            found = text->textAfterOffset(number(1), boundary, &start, &end);
        return piece(found, start, end);
    }
    // Steps give points relative to the widget, while the interface takes screen positions.
    // Mapping them lets both fields, which stand at different places in the window, be asked about
    // the same spot.
    if (name == "GetOffsetAtPoint")
        return QString::number(text->offsetAtPoint(widget->mapToGlobal(QPoint(number(1), number(2)))));
    if (name == "GetAttributes") {
        int start = -1, end = -1;
        const QString attributes = text->attributes(number(1), &start, &end);
        return piece(attributes, start, end);
    }
    if (name == "ScrollSubstringTo") {
        text->scrollToSubstring(number(1), number(2));
        return {};
    }
    // The text interfaces have no clipboard calls, so copying, cutting and pasting are put
    // together here from reading, deleting and inserting.
    if (name == "CopyText") {
        QGuiApplication::clipboard()->setText(textForRange(text, number(1), number(2)));
        return {};
    }
    if (name == "CutText") {
        // The text has to be read before it is deleted, since the offsets name other characters
        // afterwards: "CutText 2 4" on "abcdef" must put "cd" on the clipboard.
        const QString cut = textForRange(text, number(1), number(2));
        editable->deleteText(number(1), number(2));
        QGuiApplication::clipboard()->setText(cut);
        return {};
    }
    if (name == "DeleteText") {
        // Here -1 is not turned into the end: "DeleteText 0 -1" hands -1 itself to the field, so
        // the two fields are compared on how they take it.
        editable->deleteText(number(1), number(2));
        return {};
    }
    if (name == "InsertText") {
        editable->insertText(number(1), words.mid(2).join(' '));
        return {};
    }
    if (name == "SetTextContents") {
        editable->replaceText(0, text->characterCount(), words.mid(1).join(' '));
        return {};
    }
    if (name == "PasteText") {
        editable->insertText(number(1), QGuiApplication::clipboard()->text());
        return {};
    }
    if (name == "type") {
        QTest::keyClicks(widget, words.mid(1).join(' '));
        return {};
    }
    if (name == "key") {
        // The key sequence parses the name: "Ctrl+Shift+Z" gives the key Z with both modifiers
        // held. Only its first combination is pressed.
        QTest::keyClick(widget, QKeySequence(words[1])[0].key(), QKeySequence(words[1])[0].keyboardModifiers());
        return {};
    }
    qFatal("no call %s", qPrintable(step));
}

// All a client can tell of a field after the calls: their answers, the
// events sent, and the field's text, caret, selection and the clipboard.
struct Seen {
    // Each answer follows the step that asked for it, so a failed comparison shows which call
    // differed.
    QStringList answers;
    QStringList events;
    QString state;
};

// A template because setText, setSelection and the other members used here are not QWidget's; both
// field types offer them under the same names. Each run sets text, caret and clipboard anew, so
// nothing carries over from the run before.
template <typename Field>
Seen runOn(Field* field, EventLog& log, const QString& text, int cursor, int selectionLength,
           const QStringList& steps)
{
    field->setText(text);
    // The cursor is the end of the selection: cursor 4 with length 2 selects from 2 to 4 and
    // leaves the caret at 4. The length must not exceed the cursor.
    if (selectionLength != 0)
        field->setSelection(cursor - selectionLength, selectionLength);
    else
        field->setCursorPosition(cursor);
    // A known content shows in the final state whether a step touched the clipboard, and gives
    // "PasteText" something to insert.
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard"));
    // The watch starts only now, so the events caused by the preparation above are not counted.
    log.watch(field);
    Seen seen;
    for (const QString& step : steps)
        seen.answers << step + " -> " + call(field, step);
    seen.events = log.take();
    // Without a selection its start reads -1 and its length 0, hence "selection -1+0".
    seen.state = QStringLiteral("'%1' caret %2 selection %3+%4 clipboard '%5'")
                     .arg(field->text())
                     .arg(field->cursorPosition())
                     .arg(field->selectionStart())
                     .arg(field->selectedText().size())
                     .arg(QGuiApplication::clipboard()->text());
    // Stops recording before the next run prepares its field.
    log.watch(nullptr);
    return seen;
}

}  // namespace

// A text field answers a screen reader's every call of the text interfaces
// as the toolkit's line edit does, and sends the same events: each case runs
// the same calls on both and compares what a client sees of them.
class TextInterfaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // Both fields become children of the window when the layout takes them, so the window deletes
    // them and these pointers only borrow.
    QLineEdit* lineEdit_ = nullptr;
    matrices::TextField* field_ = nullptr;

private slots:
    void initTestCase()
    {
        prepareApplication();
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        lineEdit_ = new QLineEdit;
        field_ = new matrices::TextField;
        for (QWidget* edit : {static_cast<QWidget*>(lineEdit_), static_cast<QWidget*>(field_)}) {
            // Equal sizes make a point such as "400 5" lie outside both fields, to the right of
            // their 200 pixels.
            edit->setFixedSize(200, 28);
            layout->addWidget(edit);
        }
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The cases depend on events being sent, so they wait until accessibility is reported as
        // active.
        QTRY_VERIFY(QAccessible::isActive());
    }
    void cleanupTestCase() { window_.reset(); }

    void likeALineEdit_data()
    {
        // The order of the columns must match the order in which row() streams its values. No
        // expected result stands in the table, because the line edit supplies it when the case
        // runs.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QStringList>("steps");

        auto row = [](const char* name, const QString& text, int cursor, int selectionLength,
                      const QStringList& steps) {
            QTest::newRow(name) << text << cursor << selectionLength << steps;
        };
        // Edits through the interface.
        row("an empty range deleted", "abcdef", 1, 0, {"DeleteText 2 2"});
        row("an empty range cut", "abcdef", 1, 0, {"CutText 2 2"});
        row("a range up to -1 deleted", "abcdef", 1, 0, {"DeleteText 0 -1"});
        row("a range deleted", "abcdef", 1, 0, {"DeleteText 1 3"});
        row("a range cut", "abcdef", 6, 0, {"CutText 2 4"});
        row("a range backwards deleted", "abcdef", 1, 0, {"DeleteText 4 2"});
        row("text inserted", "abcdef", 1, 0, {"InsertText 3 xy"});
        row("text inserted at the end", "abc", 0, 0, {"InsertText 3 z"});
        // Offset 3 in the row above is the end of "abc"; 7 lies past it.
        row("text inserted past the end", "abc", 0, 0, {"InsertText 7 z"});
        row("contents set", "abc", 1, 0, {"SetTextContents 12,5"});
        row("clipboard pasted", "abc", 1, 0, {"PasteText 1"});
        // Cursor 4 and length 2 select "cd", exactly the range that is then deleted.
        row("a selection deleted by range", "abcdef", 4, 2, {"DeleteText 2 4"});
        row("text copied", "abcdef", 1, 0, {"CopyText 1 4", "GetText 0 -1"});
        // Reading.
        row("a range read", "abcdef", 0, 0, {"GetText 1 3", "GetText 0 -1", "GetText 4 100"});
        row("a start after the end read", "abcdef", 0, 0, {"GetText 5 2"});
        row("counts and caret", "abcdef", 2, 0, {"GetCharacterCount", "GetCaretOffset", "GetNSelections"});
        row("the text at each offset", "ab cd. Ef", 0, 0,
            {"GetTextAtOffset 0 char", "GetTextAtOffset 3 word", "GetTextAtOffset 4 sentence",
             "GetTextAtOffset 8 word", "GetTextAtOffset 2 line", "GetTextAtOffset 9 char"});
        // Offset 9 is the length of this text, one past its last character. The word and the
        // sentence at 9 itself are not asked for here, since the line edit would not return;
        // theTextAtTheEndComesAtOnce asks the field alone.
        row("lines and neighbours at the end", "ab cd. Ef", 0, 0,
            {"GetTextAtOffset 9 line", "GetTextAtOffset 9 paragraph", "GetTextBeforeOffset 9 word",
             "GetTextAfterOffset 9 word", "GetTextBeforeOffset 9 sentence", "GetTextAfterOffset 9 sentence"});
        row("the text before and after offsets", "ab cd. Ef", 0, 0,
            {"GetTextBeforeOffset 4 word", "GetTextAfterOffset 1 word", "GetTextBeforeOffset 8 char",
             "GetTextAfterOffset 8 char", "GetTextBeforeOffset 0 char"});
        // The four points lie to the left, to the right, above and below a field of 200 by 28
        // pixels.
        row("the offset at points outside", "abcdef", 0, 0,
            {"GetOffsetAtPoint -20 5", "GetOffsetAtPoint 400 5", "GetOffsetAtPoint 10 -30",
             "GetOffsetAtPoint 10 90"});
        row("the offset at a point inside", "abcdef", 0, 0, {"GetOffsetAtPoint 2 10", "GetOffsetAtPoint 190 10"});
        // The caret and the selection.
        row("caret moved", "abcdef", 0, 0, {"SetCaretOffset 3", "GetCaretOffset", "SetCaretOffset 3"});
        row("caret moved past the end", "abcdef", 0, 0, {"SetCaretOffset 9", "GetCaretOffset"});
        row("a selection set and read", "abcdef", 0, 0,
            {"SetSelection 1 4", "GetNSelections", "GetSelection 0", "GetCaretOffset", "GetSelection 1"});
        row("a selection set backwards", "abcdef", 0, 0, {"SetSelection 4 1", "GetSelection 0", "GetCaretOffset"});
        // Index 1 is removed first, while only one selection exists, and the count after it tells
        // whether that one was left alone.
        row("a selection added and removed", "abcdef", 0, 0,
            {"AddSelection 2 5", "RemoveSelection 1", "GetNSelections", "RemoveSelection 0", "GetNSelections"});
        row("scrolled to a substring", "abcdef", 0, 0, {"ScrollSubstringTo 2 4", "GetCaretOffset"});
        // What the user does.
        row("typing", "ab", 2, 0, {"type xy"});
        // Cursor 3 and length 2 select "bc", so typing x turns "abcd" into "axd".
        row("typing over a selection", "abcd", 3, 2, {"type x"});
        row("Backspace", "abc", 2, 0, {"key Backspace"});
        row("Delete", "abc", 1, 0, {"key Del"});
        row("plain caret moves", "abc", 3, 0, {"key Left", "key Home", "key End"});
        // From the end, two steps to the left select "bc" backwards; the plain Right then drops
        // the selection.
        row("selecting with the keys", "abc", 3, 0, {"key Shift+Left", "key Shift+Left", "key Right"});
    }

    void likeALineEdit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selectionLength);
        QFETCH(QStringList, steps);
        EventLog log;
        // The line edit runs first and its results are the expected ones, so a change in the
        // toolkit's behaviour moves the expectation with it.
        const Seen expected = runOn(lineEdit_, log, text, cursor, selectionLength, steps);
        const Seen seen = runOn(field_, log, text, cursor, selectionLength, steps);
        // A failed comparison leaves the function, so the answers come first: they name the step
        // that differs.
        QCOMPARE(seen.answers, expected.answers);
        QCOMPARE(seen.events, expected.events);
        QCOMPARE(seen.state, expected.state);
    }

    // At the very end of the text, where the line edit's own search for a
    // word or a sentence never ends, the field answers at once with the one
    // that ends the text; past the end, or in an empty text, with nothing.
    void theTextAtTheEndComesAtOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a word") << "1,5" << "GetTextAtOffset 3 word" << "'1,5' 0-3";
        QTest::newRow("a sentence") << "1,5" << "GetTextAtOffset 3 sentence" << "'1,5' 0-3";
        QTest::newRow("the last of two words") << "ab cd" << "GetTextAtOffset 5 word" << "'cd' 3-5";
        // In "ab. Cd" the second sentence starts at 4, after the full stop and the space, and ends
        // at 6, the length of the text.
        QTest::newRow("the last of two sentences") << "ab. Cd" << "GetTextAtOffset 6 sentence" << "'Cd' 4-6";
        QTest::newRow("past the end") << "abc" << "GetTextAtOffset 5 word" << "'' -1--1";
        QTest::newRow("an empty text, a word") << "" << "GetTextAtOffset 0 word" << "'' -1--1";
        QTest::newRow("an empty text, a sentence") << "" << "GetTextAtOffset 0 sentence" << "'' -1--1";
    }

    void theTextAtTheEndComesAtOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, step);
        QFETCH(QString, answer);
        // Only the field is asked. The same steps must not move into the table of likeALineEdit,
        // where the line edit would hang on the words and sentences at the end.
        field_->setText(text);
        QCOMPARE(call(field_, step), answer);
    }

    // The whole text is one run of attributes. (The line edit gives a run of
    // no length at the offset, "'' 1-1" here, and a screen reader reading
    // the field by its runs then leaves out its last character.)
    void theAttributesRunOverTheWholeText()
    {
        field_->setText("abc");
        QCOMPARE(call(field_, "GetAttributes 1"), QStringLiteral("'' 0-3"));
        // Offset 3 is the end of "abc", after its last character, and still belongs to the run
        // from 0 to 3.
        QCOMPARE(call(field_, "GetAttributes 3"), QStringLiteral("'' 0-3"));
        // Holds the toolkit's differing answer in place, so the test fails, and this exception can
        // be reconsidered, once the line edit answers otherwise.
        QCOMPARE(call(lineEdit_, "GetAttributes 1"), QStringLiteral("'' 1-1"));
    }

    // Undo and redo tell the change of the text as well as the caret's move
    // (the line edit tells only the move, which leaves a client's copy of the
    // text wrong).
    void undoAndRedoTellTheChange()
    {
        EventLog log;
        // The field runs without the line edit, whose events differ here, and is held to a written
        // list instead.
        const Seen seen = runOn(field_, log, "abc", 3, 0, {"type d", "key Ctrl+Z", "key Ctrl+Shift+Z"});
        // Two events for each step, the change before the caret's move: d goes in at 3 and the
        // caret to 4, undo takes it out and the caret returns to 3, redo repeats the first pair.
        QCOMPARE(seen.events, QStringList({"insert 3 'd' caret 4", "caret 4", "remove 3 'd' caret 3", "caret 3",
                                           "insert 3 'd' caret 4", "caret 4"}));
        QCOMPARE(seen.state, QStringLiteral("'abcd' caret 4 selection -1+0 clipboard 'clipboard'"));
    }
};

// The test class is defined in a source file, so the moc output for it has to be included below,
// after the definition.
QTEST_MAIN(TextInterfaceTest)
#include "text_interface_test.moc"
