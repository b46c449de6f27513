// SPDX-License-Identifier: GPL-3.0-or-later
// The text model of a one-line field on its own: edits with their undo and
// redo steps, and the caret moves over characters and
// words.

#include <utility>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "ui/text_field/line_text.h"

using matrices::LineText;

namespace {

// One action of a user on the text, as the field turns keys into calls.
struct Action {
    // Type and Paste carry a text, Move and Select carry a position; the other four kinds use
    // neither field, and their builders leave 0 and an empty string there.
    enum Kind { Type, Paste, Backspace, Delete, Move, Select, Undo, Redo };
    Kind kind;
    // A caret index in UTF-16 code units, so a character outside the basic plane takes up two
    // places.
    int position = 0;
    QString text;
};

Action typed(const QString& text)
{
    return {Action::Type, 0, text};
}
Action pasted(const QString& text)
{
    return {Action::Paste, 0, text};
}
Action backspace()
{
    return {Action::Backspace, 0, {}};
}
// Shortened because delete is a C++ keyword.
Action del()
{
    return {Action::Delete, 0, {}};
}
Action moved(int position)
{
    return {Action::Move, position, {}};
}
Action selectedTo(int position)
{
    return {Action::Select, position, {}};
}
Action undone()
{
    return {Action::Undo, 0, {}};
}
Action redone()
{
    return {Action::Redo, 0, {}};
}

// The changes that the edits return are dropped here; undoSteps() looks only at the text, caret
// and selection left behind.
void perform(LineText& line, const Action& action)
{
    switch (action.kind) {
    case Action::Type:
        line.insert(action.text);
        break;
    case Action::Paste:
        // Closing the current run before and after the insertion makes a paste an undo step of its
        // own. With "a" typed, "xy" pasted and "b" typed, the undos give "axy", "a" and then the
        // empty text. Without these two calls the paste could merge with the typing around it.
        line.separate();
        line.insert(action.text);
        line.separate();
        break;
    case Action::Backspace:
        line.backspace();
        break;
    case Action::Delete:
        line.del();
        break;
    case Action::Move:
        // The flag tells whether the selection is extended: false puts the caret down and drops
        // the selection, true keeps the other end where it was.
        line.moveCursor(action.position, false);
        break;
    case Action::Select:
        line.moveCursor(action.position, true);
        break;
    case Action::Undo:
        line.undo();
        break;
    case Action::Redo:
        line.redo();
        break;
    }
}

// The text with the caret as a bar and the selection in brackets.
QString shown(const LineText& line)
{
    QString text = line.text();
    if (line.hasSelection()) {
        // The caret may sit at either end of a selection, and the bar is drawn on that side, so
        // rows can tell a selection made backwards from one made forwards.
        const bool atEnd = line.cursor() == line.selectionEnd();
        // The closing mark goes in first because an insertion at the start would shift the end
        // index. For "abcd" selected from 3 back to 1, "]" at 3 gives "abc]d", then "[|" at 1
        // gives "a[|bc]d".
        text.insert(line.selectionEnd(), atEnd ? QStringLiteral("|]") : QStringLiteral("]"));
        text.insert(line.selectionStart(), atEnd ? QStringLiteral("[") : QStringLiteral("[|"));
    } else {
        text.insert(line.cursor(), u'|');
    }
    return text;
}

// U+1F600, a face outside the basic plane: two code units.
const QString kFace = QString::fromUtf16(u"\U0001F600");

}  // namespace

// Lets an Action travel in a QVariant, which the QList<Action> column needs. It must stand at
// global scope, after the type is complete and before the first use in a test table.
Q_DECLARE_METATYPE(Action)

class LineTextTest : public QObject {
    Q_OBJECT

private slots:
    // What a run of actions leaves, and what each undo then leaves, back to
    // the reset text; redo walks forward again through the same states.
    void undoSteps_data()
    {
        // The column "final" is the state after the last action, and "undoTrail" starts with the
        // state after the first undo. The number of entries in the trail is therefore the number
        // of undo steps expected.
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QList<Action>>("actions");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QStringList>("undoTrail");

        QTest::newRow("typed run") << "" << QList<Action>{typed("1"), typed("2"), typed("3")} << "123|"
                                   << QStringList{"|"};
        // No caret move is needed first, since reset() leaves the caret at the end of the text.
        QTest::newRow("Backspaces in a run")
            << "123456" << QList<Action>{backspace(), backspace(), backspace()} << "123|"
            << QStringList{"123456|"};
        QTest::newRow("Deletes in a run") << "123456" << QList<Action>{moved(1), del(), del(), del()} << "1|56"
                                          << QStringList{"1|23456"};
        QTest::newRow("typing, then Backspace: two runs")
            << "" << QList<Action>{typed("1"), typed("2"), typed("3"), backspace(), backspace()} << "1|"
            << QStringList{"123|", "|"};
        // Backspace takes "2" and Delete takes "3", both at index 1. The change of direction alone
        // splits them into two steps, although the places touch.
        QTest::newRow("Backspace, then Delete: two runs")
            << "1234" << QList<Action>{moved(2), backspace(), del()} << "1|4" << QStringList{"1|34", "12|34"};
        // The caret is back at 1 when "b" is typed, exactly where "a" ended, yet the moves have
        // closed the run: a run depends on what happened in between, not just on adjacent
        // positions.
        QTest::newRow("caret moved away and back")
            << "" << QList<Action>{typed("a"), moved(0), moved(1), typed("b")} << "ab|" << QStringList{"a|", "|"};
        // Removing "bc", typing "x" and typing "y" make a single step, and its undo brings back
        // the selection too, with the caret at its left end as before.
        QTest::newRow("typed over a selection, then on")
            << "abcd" << QList<Action>{moved(3), selectedTo(1), typed("x"), typed("y")} << "axy|d"
            << QStringList{"a[|bc]d"};
        // The removal of the selected "56" and the Backspace that takes "4" after it count as one
        // run, so a single undo restores all three characters and the selection.
        QTest::newRow("selection removed, then Backspace")
            << "123456" << QList<Action>{selectedTo(4), backspace(), backspace()} << "123|"
            << QStringList{"1234[|56]"};
        QTest::newRow("paste inside a typed run")
            << "" << QList<Action>{typed("a"), pasted("xy"), typed("b")} << "axyb|"
            << QStringList{"axy|", "a|", "|"};
        // After "c" is undone, "d" takes its place in the history but does not join the run of "a"
        // and "b", even though it follows them directly; hence two entries in the trail.
        QTest::newRow("undo inside a typed run")
            << "" << QList<Action>{typed("a"), typed("b"), moved(1), moved(2), typed("c"), undone(), typed("d")}
            << "abd|" << QStringList{"ab|", "|"};
        // Here the run does go on: after the redo of "a" the typed "b" extends it, and one undo
        // removes both.
        QTest::newRow("typing after a redo joins its run")
            << "" << QList<Action>{typed("a"), undone(), redone(), typed("b")} << "ab|" << QStringList{"|"};
        // The first Backspace must take both code units of the face, or the second would leave "a"
        // behind.
        QTest::newRow("Backspace over a surrogate pair")
            << "a" + kFace << QList<Action>{backspace(), backspace()} << "|" << QStringList{"a" + kFace + "|"};
        // Delete at the end and Backspace at the start must record no step at all, which the empty
        // trail checks.
        QTest::newRow("nothing to delete") << "ab" << QList<Action>{del(), moved(0), backspace()} << "|ab"
                                           << QStringList{};
    }
    void undoSteps()
    {
        QFETCH(QString, initial);
        QFETCH(QList<Action>, actions);
        QFETCH(QString, final);
        QFETCH(QStringList, undoTrail);

        LineText line;
        line.reset(initial);
        for (const Action& action : actions)
            perform(line, action);
        QCOMPARE(shown(line), final);

        QStringList trail;
        // The size limit lets one undo more than expected run, so a surplus step shows up as a
        // difference in the trail, while a history that never empties still ends the loop.
        while (line.isUndoAvailable() && trail.size() <= undoTrail.size()) {
            line.undo();
            trail << shown(line);
        }
        QCOMPARE(trail, undoTrail);
        QVERIFY(!line.isUndoAvailable());

        for (qsizetype step = 0; step < undoTrail.size(); ++step) {
            QVERIFY(line.isRedoAvailable());
            line.redo();
        }
        QVERIFY(!line.isRedoAvailable());
        // Only the text is compared, not the caret, because redo may leave the caret elsewhere
        // than the actions did. No "final" value in the table has a selection, so removing the bar
        // is enough.
        QCOMPARE(line.text(), QString(final).remove(u'|'));
    }

    // Redo takes a run again and ends where the next run began: a caret
    // moved before it, or a selection made before it, as the toolkit's line
    // edit does.
    void redoEndsWhereTheNextRunBegan()
    {
        LineText line;
        line.reset("123456");
        line.backspace();
        line.moveCursor(4, false);
        // Takes "4" out of "12345", leaving "123|5". The caret move before it makes this a second
        // run, so two undos are needed to get back to "123456".
        line.backspace();
        line.undo();
        line.undo();
        QCOMPARE(shown(line), QString("123456|"));
        line.redo();
        // The first run alone would end with the caret at 5. It stands at 3 instead, the place of
        // the "4" that the next run removes.
        QCOMPARE(shown(line), QString("123|45"));

        line.reset("12");
        line.moveCursor(1, true);
        line.insert("x");
        line.undo();
        QCOMPARE(shown(line), QString("1[|2]"));
        // Moving to 2 without selecting sets a new fixed end, so the next move selects the whole
        // "12" and "y" replaces all of it.
        line.moveCursor(2, false);
        line.moveCursor(0, true);
        line.insert("y");
        line.undo();
        line.redo();
        // Typing "y" dropped the undone "x", so no run follows this one and the caret simply ends
        // after the inserted text.
        QCOMPARE(shown(line), QString("y|"));

        // Where typing began, redo leaves the caret one past that place.
        line.reset("ab");
        line.insert("1");
        line.moveCursor(1, false);
        line.insert("2");
        line.undo();
        line.undo();
        QCOMPARE(shown(line), QString("ab|"));
        line.redo();
        // The second run was typed at 1, so the caret lands on 1 + 1 = 2 rather than on 3, the end
        // of the restored "1".
        QCOMPARE(shown(line), QString("ab|1"));
    }

    // Each edit reports its changes in the order made; undo and redo with
    // nothing to take change nothing.
    void changes()
    {
        LineText line;
        line.reset("abcd");
        // The range is given backwards on purpose: the change reported must still start at 1, the
        // lower end.
        line.select(3, 1);
        const LineText::Changes typedOver = line.insert("x");
        QCOMPARE(typedOver.size(), std::size_t(2));
        QCOMPARE(typedOver[0].start, 1);
        QCOMPARE(typedOver[0].removed, QString("bc"));
        QCOMPARE(typedOver[1].inserted, QString("x"));
        const LineText::Changes back = line.undo();
        // Undo reports the inverse changes in reverse order, first "x" out and then "bc" in.
        // Whoever replays them on a copy of the text has to keep that order, since a position
        // holds only after the changes before it.
        QCOMPARE(back.size(), std::size_t(2));
        QCOMPARE(back[0].removed, QString("x"));
        QCOMPARE(back[1].inserted, QString("bc"));
        QVERIFY(line.redo().size() == 2);
        QVERIFY(line.redo().empty());
        line.reset("");
        QVERIFY(line.undo().empty());
        QVERIFY(line.backspace().empty());
        QVERIFY(line.del().empty());
        QVERIFY(!line.isUndoAvailable());
    }

    // An edit after an undo drops the steps that were taken back; a reset
    // forgets the history.
    void newEditDropsRedo()
    {
        LineText line;
        line.reset("");
        line.insert("a");
        // Moving away and back closes the run of "a"; otherwise the undo below would take "a"
        // along with "b" and the text would end as "z".
        line.moveCursor(0, false);
        line.moveCursor(1, false);
        line.insert("b");
        line.undo();
        QVERIFY(line.isRedoAvailable());
        line.insert("z");
        QCOMPARE(line.text(), QString("az"));
        QVERIFY(!line.isRedoAvailable());

        line.reset("7,5");
        QCOMPARE(shown(line), QString("7,5|"));
        QVERIFY(!line.isUndoAvailable());
        QVERIFY(!line.isRedoAvailable());
        line.insert("1");
        line.undo();
        // The reset text is the floor of the history: undo returns to "7,5" and can't reach the
        // "az" from before the reset.
        QCOMPARE(line.text(), QString("7,5"));
        QVERIFY(!line.isUndoAvailable());
    }

    // The steps keep at most kStepBytes bytes of texts, the oldest runs
    // going first; a run larger than that is kept while it is the only one.
    void stepsStayWithinTheirBytes()
    {
        // Each paste over the whole text moves a quarter of the bound in and
        // takes one out.
        const int quarter = static_cast<int>(LineText::kStepBytes / sizeof(QChar) / 4);
        LineText line;
        line.reset(QString(quarter, QLatin1Char('0')));
        // A round stores a removed and an inserted quarter, half the bound, so four rounds come to
        // twice the bound and the older runs have to go. Just the last replacement survives, and
        // its undo leads from the "d" text to the "c" text.
        for (const char filler : {'a', 'b', 'c', 'd'}) {
            line.select(0, quarter);
            line.insert(QString(quarter, QLatin1Char(filler)));
        }
        int undone = 0;
        for (; line.isUndoAvailable(); ++undone)
            line.undo();
        QCOMPARE(undone, 1);
        QCOMPARE(line.text(), QString(quarter, QLatin1Char('c')));

        // This many characters, at two bytes each, take twice the bound, so the run is too large
        // by itself.
        const QString large(static_cast<int>(LineText::kStepBytes), QLatin1Char('L'));
        line.reset(QStringLiteral("x"));
        line.select(0, 1);
        line.insert(large);
        line.undo();
        QCOMPARE(line.text(), QStringLiteral("x"));
        line.redo();
        QCOMPARE(line.text(), large);
        // The caret move makes "y" a run of its own. The large run is then no longer the only one
        // and is dropped, so after "y" is undone the large text stays and no undo is left.
        line.moveCursor(0, false);
        line.insert(QStringLiteral("y"));
        line.undo();
        QVERIFY(!line.isUndoAvailable());
        QCOMPARE(line.text(), large);

        // Runs of typing, Backspaces and Deletes stay whole within the bound.
        line.reset(QString());
        for (int k = 0; k < 1000; ++k)
            line.insert(QStringLiteral("7"));
        line.undo();
        QCOMPARE(line.text(), QString());
        line.reset(QString(1000, QLatin1Char('7')));
        for (int k = 0; k < 500; ++k)
            line.backspace();
        // The Backspaces took the back half from the end. From 0 the Deletes take the front half
        // as a second run, so the two undos give 500 and then 1000 characters.
        line.moveCursor(0, false);
        for (int k = 0; k < 500; ++k)
            line.del();
        QCOMPARE(line.text(), QString());
        line.undo();
        QCOMPARE(line.text(), QString(500, QLatin1Char('7')));
        line.undo();
        QCOMPARE(line.text(), QString(1000, QLatin1Char('7')));
        QVERIFY(!line.isUndoAvailable());
    }

    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");

        // Three code units: "e" at 0, the accent at 1 and "x" at 2. A caret step from 0 must go to
        // 2, never between a letter and its mark.
        const QString accented = QString::fromUtf16(u"e\u0301x");
        QTest::newRow("before e and acute") << accented << 0 << 2 << 0;
        QTest::newRow("after e and acute") << accented << 2 << 3 << 0;
        // At the end the next position is the end itself, as the previous one at 0 is 0; neither
        // move leaves the text.
        QTest::newRow("end after e and acute") << accented << 3 << 3 << 2;
        const QString twoMarks = QString::fromUtf16(u"a\u0301\u0323b");
        QTest::newRow("before two marks") << twoMarks << 0 << 3 << 0;
        QTest::newRow("after two marks") << twoMarks << 3 << 4 << 0;
        const QString face = "a" + kFace + "b";
        QTest::newRow("before a surrogate pair") << face << 1 << 3 << 0;
        QTest::newRow("after a surrogate pair") << face << 3 << 4 << 1;
        // The hand and the skin tone are two units each and form one character of four, with the
        // exclamation mark at 4.
        const QString thumb = QString::fromUtf16(u"\U0001F44D\U0001F3FD!");
        QTest::newRow("emoji with skin tone") << thumb << 0 << 4 << 0;
        QTest::newRow("after emoji with skin tone") << thumb << 4 << 5 << 0;
        const QString coder = QString::fromUtf16(u"\U0001F469\u200D\U0001F4BB");
        QTest::newRow("joined emoji sequence") << coder << 0 << 5 << 0;
        QTest::newRow("end of joined emoji sequence") << coder << 5 << 5 << 0;
        // A flag is a pair of regional letters of two units each, so four units. Stepping back
        // from 8 must give 4, which means the letters are paired properly and not run together.
        const QString flags = QString::fromUtf16(u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA");
        QTest::newRow("between two flags") << flags << 4 << 8 << 0;
        QTest::newRow("after two flags") << flags << 8 << 8 << 4;
        QTest::newRow("empty text") << "" << 0 << 0 << 0;
        // The accented letter covers 300 and 301 in a text of 602 units, so its borders must also
        // come out right far from both ends.
        const QString longText = QString(300, 'x') + QString::fromUtf16(u"e\u0301") + QString(300, 'y');
        QTest::newRow("far in a long text, before a cluster") << longText << 300 << 302 << 299;
        QTest::newRow("far in a long text, after a cluster") << longText << 302 << 303 << 300;
        QTest::newRow("end of a long text") << longText << 602 << 602 << 601;
    }
    void characters()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, next);
        QFETCH(int, previous);

        LineText line;
        line.reset(text);
        // The position is passed in while the caret stays at the end after reset(), so the answer
        // must depend on the argument alone.
        QCOMPARE(line.nextCharacter(position), next);
        QCOMPARE(line.previousCharacter(position), previous);
    }

    // Backspace takes one code point: a combining mark without its base, a
    // surrogate pair whole.
    void previousCodePoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("left");

        // Differs from previousCharacter(), which would step over the letter and its mark together
        // to 0: here only the mark goes, and "e" stays.
        QTest::newRow("combining mark") << QString::fromUtf16(u"e\u0301") << 2 << 1 << "e";
        QTest::newRow("last of two marks")
            << QString::fromUtf16(u"e\u0301\u0323") << 3 << 2 << QString::fromUtf16(u"e\u0301");
        QTest::newRow("surrogate pair") << "a" + kFace << 3 << 1 << "a";
        QTest::newRow("surrogate pair inside") << "a" + kFace + "b" << 3 << 1 << "ab";
        QTest::newRow("plain letter") << "ab" << 2 << 1 << "a";
        QTest::newRow("start of the text") << "ab" << 0 << 0 << "ab";
        // Half a pair without its partner counts as one code point, so the "a" before it is left
        // alone.
        QTest::newRow("lone low surrogate") << QString("a") + QChar(0xDE00) << 2 << 1 << "a";
        QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83D) << 2 << 1 << "a";
        // Only the unit before the position is taken, which leaves the low half by itself in the
        // text.
        QTest::newRow("inside a surrogate pair") << kFace << 1 << 0 << kFace.mid(1);
    }
    void previousCodePoint()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, expected);
        QFETCH(QString, left);

        LineText line;
        line.reset(text);
        QCOMPARE(line.previousCodePoint(position), expected);
        // The caret must stay on the very position asked for, even inside a pair, or Backspace
        // would work from another place than previousCodePoint() did.
        line.moveCursor(position, false);
        line.backspace();
        QCOMPARE(line.text(), left);
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");

        // Forward, the move passes the rest of the run and the blanks after it, from 0 to 4;
        // backward, it passes blanks first and then the run, so from 4 it reaches 0.
        QTest::newRow("two words, start") << "abc def" << 0 << 4 << 0;
        QTest::newRow("two words, inside the first") << "abc def" << 2 << 4 << 0;
        QTest::newRow("two words, before the blank") << "abc def" << 3 << 4 << 0;
        QTest::newRow("two words, start of the second") << "abc def" << 4 << 7 << 0;
        QTest::newRow("two words, inside the second") << "abc def" << 5 << 7 << 4;
        QTest::newRow("two words, end") << "abc def" << 7 << 7 << 4;
        QTest::newRow("several blanks") << "ab   cd" << 2 << 5 << 0;
        QTest::newRow("several blanks, after them") << "ab   cd" << 5 << 7 << 0;
        QTest::newRow("leading blanks") << "  ab" << 0 << 2 << 0;
        QTest::newRow("after leading blanks") << "  ab" << 2 << 4 << 0;
        QTest::newRow("trailing blanks") << "ab  " << 0 << 4 << 0;
        QTest::newRow("end after trailing blanks") << "ab  " << 4 << 4 << 0;
        QTest::newRow("blanks only") << "   " << 1 << 3 << 0;
        QTest::newRow("empty text") << "" << 0 << 0 << 0;
        QTest::newRow("tab and no-break space") << QString::fromUtf16(u"a\t\u00A0b") << 0 << 3 << 0;
        QTest::newRow("separator glued to words") << "a+b" << 0 << 1 << 0;
        QTest::newRow("on a glued separator") << "a+b" << 1 << 2 << 0;
        QTest::newRow("after a glued separator") << "a+b" << 2 << 3 << 1;
        // The run ":=" counts as one word: from 2 the move passes both signs and the blank at 4,
        // and stops at the "-" at 5.
        QTest::newRow("run of separators") << "x := -1" << 2 << 5 << 0;
        QTest::newRow("after a run of separators") << "x := -1" << 5 << 6 << 2;
        QTest::newRow("number after a sign") << "x := -1" << 6 << 7 << 5;
        // The comma is a separator even within a number, so the move stops at 1, before it.
        QTest::newRow("decimal comma") << "1,5 2" << 0 << 1 << 0;
        QTest::newRow("bracketed list, comma") << "[1, -2]" << 2 << 4 << 1;
        QTest::newRow("bracketed list, closing") << "[1, -2]" << 6 << 7 << 5;
        QTest::newRow("bracketed list, end") << "[1, -2]" << 7 << 7 << 6;
        QTest::newRow("underscore inside a word") << "a_b c" << 0 << 4 << 0;
        QTest::newRow("accented letters") << QString::fromUtf16(u"été x") << 0 << 4 << 0;
        QTest::newRow("word with a surrogate pair") << "a" + kFace + "b c" << 0 << 5 << 0;
        QTest::newRow("end of a word with a surrogate pair") << "a" + kFace + "b c" << 4 << 5 << 0;
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, next);
        QFETCH(int, previous);

        LineText line;
        line.reset(text);
        QCOMPARE(line.nextWord(position), next);
        QCOMPARE(line.previousWord(position), previous);
    }

    // What a double click at a caret position selects.
    void wordAt_data()
    {
        // The range found is half open: "end" is the index just past the last selected unit, so 0
        // and 3 stand for "abc".
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");

        QTest::newRow("start of a word") << "abc def" << 0 << 0 << 3;
        QTest::newRow("inside a word") << "abc def" << 1 << 0 << 3;
        QTest::newRow("inside the last word") << "abc def" << 5 << 4 << 7;
        // Nothing follows the position here, so the last word is taken.
        QTest::newRow("past the end") << "abc def" << 7 << 4 << 7;
        // On a blank: the word before it, with the blanks up to the position.
        QTest::newRow("blank between words") << "abc def" << 3 << 0 << 3;
        QTest::newRow("run of blanks") << "a   b" << 2 << 0 << 2;
        QTest::newRow("run of separators") << "x := 1" << 3 << 2 << 4;
        // Between "=" and "1" the run after the position wins, giving 3 to 5 and not the signs at
        // 1 and 2.
        QTest::newRow("number by a separator") << "x:=12" << 3 << 3 << 5;
        QTest::newRow("single letter") << "a+b" << 2 << 2 << 3;
        QTest::newRow("surrogate pair inside a word") << "a" + kFace + "b c" << 2 << 0 << 4;
        QTest::newRow("combining mark inside a word") << QString::fromUtf16(u"e\u0301t\u00E9") << 1 << 0 << 4;
        QTest::newRow("empty text") << "" << 0 << 0 << 0;
    }
    void wordAt()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, start);
        QFETCH(int, end);

        LineText line;
        line.reset(text);
        const std::pair<int, int> word = line.wordAt(position);
        QCOMPARE(word.first, start);
        QCOMPARE(word.second, end);
    }

    // An edit at the start of a text of a million characters moves what
    // follows and nothing else; undo gives the very text back.
    void longText()
    {
        constexpr int kLength = 1000000;
        QString original(kLength, Qt::Uninitialized);
        // Neighbouring letters always differ, so a tail shifted by one place too many or too few
        // would be noticed. The loop also has to fill every place, as the string starts
        // uninitialized.
        for (int i = 0; i < kLength; ++i)
            original[i] = QChar(u'a' + i % 26);

        LineText line;
        line.reset(original);
        line.moveCursor(0, false);
        line.moveCursor(3, true);
        const LineText::Changes changes = line.insert("12");
        QCOMPARE(changes.front().removed, QString("abc"));
        QCOMPARE(line.text().size(), qsizetype(kLength - 1));
        QCOMPARE(line.text().left(4), QString("12de"));
        // Two characters replace three, so what follows moves one place down: index 499999 now
        // holds what was at 500000.
        QCOMPARE(line.text().at(kLength / 2 - 1), original.at(kLength / 2));
        QCOMPARE(line.text().right(5), original.right(5));
        QCOMPARE(line.cursor(), 2);
        QVERIFY(line.text().mid(2) == QStringView(original).mid(3));

        line.undo();
        QVERIFY(line.text() == original);
        // The selection was made from 0 to 3, so undo puts the caret back at its right end.
        QCOMPARE(line.cursor(), 3);
        line.redo();
        QCOMPARE(line.text().size(), qsizetype(kLength - 1));
        QCOMPARE(line.text().left(3), QString("12d"));
    }
};

// Runs the tests without an application object, so what LineText does here can't rely on one,
// unlike a widget.
QTEST_APPLESS_MAIN(LineTextTest)
#include "line_text_test.moc"
