// SPDX-License-Identifier: GPL-3.0-or-later
// The text model of a one-line field on its own: edits with their undo and
// redo steps, and the caret moves over characters and
// words.

#include <utility>

#include <QList>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "line_text.h"

using matrices::LineText;

namespace {

// One action of a user on the text, as the field turns keys into calls.
struct Action {
    enum Kind { Type, Edit, Move, Undo, Redo };
    Kind kind;
    int start = 0;
    int end = 0;
    QString text;
};

Action typed(int at, const QString& text)
{
    return {Action::Type, at, at, text};
}
Action typedOver(int start, int end, const QString& text)
{
    return {Action::Type, start, end, text};
}
Action edited(int start, int end, const QString& text)
{
    return {Action::Edit, start, end, text};
}
Action moved(int position)
{
    return {Action::Move, position, position, {}};
}
Action undone()
{
    return {Action::Undo, 0, 0, {}};
}
Action redone()
{
    return {Action::Redo, 0, 0, {}};
}

void perform(LineText& line, const Action& action)
{
    switch (action.kind) {
    case Action::Type:
        line.replace(action.start, action.end, action.text, LineText::Typing::Yes);
        break;
    case Action::Edit:
        line.replace(action.start, action.end, action.text, LineText::Typing::No);
        break;
    case Action::Move:
        line.moveCursor(action.start, false);
        break;
    case Action::Undo:
        line.undo();
        break;
    case Action::Redo:
        line.redo();
        break;
    }
}

// U+1F600, a face outside the basic plane: two code units.
const QString kFace = QString::fromUtf16(u"\U0001F600");

}  // namespace

Q_DECLARE_METATYPE(Action)

class LineTextTest : public QObject {
    Q_OBJECT

private slots:
    // One edit, taken back and taken again: the text, the caret and the
    // selection as they were each time, and the changes reported.
    void replaceUndoRedo_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("changeStart");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        QTest::newRow("selection made rightwards, replaced") << "abcdef" << 1 << 4 << 1 << 4 << "X" << 1 << "bcd"
                                                             << "aXef" << 2;
        QTest::newRow("selection made leftwards, replaced") << "abcdef" << 4 << 1 << 1 << 4 << "X" << 1 << "bcd"
                                                            << "aXef" << 2;
        QTest::newRow("insertion at the caret") << "abc" << 3 << 3 << 3 << 3 << "de" << 3 << ""
                                                << "abcde" << 5;
        QTest::newRow("insertion at the start") << "abc" << 0 << 0 << 0 << 0 << "-" << 0 << ""
                                                << "-abc" << 1;
        QTest::newRow("deletion before the caret") << "abc" << 1 << 1 << 0 << 1 << "" << 0 << "a"
                                                   << "bc" << 0;
        QTest::newRow("edit away from the selection") << "abcdef" << 0 << 2 << 4 << 6 << "Z" << 4 << "ef"
                                                      << "abcdZ" << 5;
        QTest::newRow("whole text replaced") << "1,5" << 0 << 3 << 0 << 3 << "-2" << 0 << "1,5"
                                             << "-2" << 2;
        QTest::newRow("range past the end") << "abcd" << 4 << 4 << 2 << 99 << "x" << 2 << "cd"
                                            << "abx" << 3;
        QTest::newRow("range before the start") << "abcd" << 0 << 0 << -5 << 1 << "" << 0 << "a"
                                                << "bcd" << 0;
        QTest::newRow("empty text filled") << "" << 0 << 0 << 0 << 0 << "12" << 0 << ""
                                           << "12" << 2;
    }
    void replaceUndoRedo()
    {
        QFETCH(QString, initial);
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(int, changeStart);
        QFETCH(QString, removed);
        QFETCH(QString, after);
        QFETCH(int, caret);

        LineText line;
        line.reset(initial);
        line.select(anchor, cursor);
        QCOMPARE(line.anchor(), anchor);
        QCOMPARE(line.cursor(), cursor);

        const LineText::Change change = line.replace(start, end, inserted);
        QCOMPARE(change.start, changeStart);
        QCOMPARE(change.removed, removed);
        QCOMPARE(change.inserted, inserted);
        QCOMPARE(line.text(), after);
        QCOMPARE(line.cursor(), caret);
        QVERIFY(!line.hasSelection());
        QVERIFY(line.isUndoAvailable());
        QVERIFY(!line.isRedoAvailable());

        // Twice, so that a redo leaves the step as the edit left it.
        for (int round = 0; round < 2; ++round) {
            const LineText::Change back = line.undo();
            QCOMPARE(back.start, changeStart);
            QCOMPARE(back.removed, inserted);
            QCOMPARE(back.inserted, removed);
            QCOMPARE(line.text(), initial);
            QCOMPARE(line.anchor(), anchor);
            QCOMPARE(line.cursor(), cursor);
            QVERIFY(!line.isUndoAvailable());
            QVERIFY(line.isRedoAvailable());

            const LineText::Change again = line.redo();
            QCOMPARE(again.start, changeStart);
            QCOMPARE(again.removed, removed);
            QCOMPARE(again.inserted, inserted);
            QCOMPARE(line.text(), after);
            QCOMPARE(line.cursor(), caret);
            QVERIFY(!line.hasSelection());
            QVERIFY(!line.isRedoAvailable());
        }
    }

    // What a run of actions leaves, and the texts that undo then walks back
    // through, one step each, to the reset text; redo walks forward again.
    void undoSteps_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QList<Action>>("actions");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QStringList>("undoTrail");

        QTest::newRow("typed run") << "" << QList<Action>{typed(0, "1"), typed(1, "2"), typed(2, "3")} << "123"
                                   << QStringList{""};
        QTest::newRow("typed run after a text")
            << "x=" << QList<Action>{typed(2, "4"), typed(3, "2")} << "x=42" << QStringList{"x="};
        QTest::newRow("typed over a selection, then on")
            << "abcd" << QList<Action>{typedOver(1, 3, "x"), typed(2, "y"), typed(3, "z")} << "axyzd"
            << QStringList{"abcd"};
        QTest::newRow("caret moved away and back")
            << "" << QList<Action>{typed(0, "a"), moved(0), moved(1), typed(1, "b")} << "ab" << QStringList{"a", ""};
        QTest::newRow("typed where the run did not end")
            << "" << QList<Action>{typed(0, "a"), typed(0, "b")} << "ba" << QStringList{"a", ""};
        QTest::newRow("paste inside a typed run")
            << "" << QList<Action>{typed(0, "a"), edited(1, 1, "xy"), typed(3, "b")} << "axyb"
            << QStringList{"axy", "a", ""};
        QTest::newRow("edits not typed never join")
            << "" << QList<Action>{edited(0, 0, "a"), edited(1, 1, "b")} << "ab" << QStringList{"a", ""};
        QTest::newRow("typed after a deletion not typed")
            << "abc" << QList<Action>{typed(3, "d"), edited(3, 4, ""), typed(3, "e")} << "abce"
            << QStringList{"abc", "abcd", "abc"};
        QTest::newRow("undo inside a typed run")
            << "" << QList<Action>{typed(0, "a"), typed(1, "b"), moved(2), typed(2, "c"), undone(), typed(2, "d")}
            << "abd" << QStringList{"ab", ""};
        QTest::newRow("redo inside a typed run")
            << "" << QList<Action>{typed(0, "a"), moved(1), typed(1, "b"), undone(), redone(), typed(2, "c")} << "abc"
            << QStringList{"ab", "a", ""};
        QTest::newRow("edit that changes nothing") << "ab" << QList<Action>{edited(1, 1, "")} << "ab" << QStringList{};
        QTest::newRow("empty edit inside a typed run")
            << "" << QList<Action>{typed(0, "a"), edited(1, 1, ""), typed(1, "b")} << "ab" << QStringList{"a", ""};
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
        QCOMPARE(line.text(), final);

        QStringList trail;
        while (line.isUndoAvailable() && trail.size() <= undoTrail.size()) {
            line.undo();
            trail << line.text();
        }
        QCOMPARE(trail, undoTrail);
        QVERIFY(!line.isUndoAvailable());

        for (qsizetype step = 0; step < undoTrail.size(); ++step) {
            QVERIFY(line.isRedoAvailable());
            line.redo();
        }
        QVERIFY(!line.isRedoAvailable());
        QCOMPARE(line.text(), final);
    }

    // A typed run that began over a selection gives the selection back, as
    // it was made, when it is undone.
    void typedRunUndoneGivesSelectionBack()
    {
        LineText line;
        line.reset("abcd");
        line.select(3, 1);
        line.replace(1, 3, "x", LineText::Typing::Yes);
        line.replace(2, 2, "y", LineText::Typing::Yes);
        QCOMPARE(line.text(), QString("axyd"));

        const LineText::Change back = line.undo();
        QCOMPARE(back.start, 1);
        QCOMPARE(back.removed, QString("xy"));
        QCOMPARE(back.inserted, QString("bc"));
        QCOMPARE(line.text(), QString("abcd"));
        QCOMPARE(line.anchor(), 3);
        QCOMPARE(line.cursor(), 1);
        QCOMPARE(line.selectedText(), QString("bc"));

        line.redo();
        QCOMPARE(line.text(), QString("axyd"));
        QCOMPARE(line.cursor(), 3);
        QVERIFY(!line.hasSelection());
    }

    // An edit after an undo drops the steps that were taken back; undo and
    // redo with nothing to take change nothing.
    void newEditDropsRedo()
    {
        LineText line;
        line.reset("");
        line.replace(0, 0, "a");
        line.replace(1, 1, "b");
        line.replace(2, 2, "c");
        line.undo();
        line.undo();
        QCOMPARE(line.text(), QString("a"));
        QVERIFY(line.isRedoAvailable());

        line.replace(1, 1, "z");
        QCOMPARE(line.text(), QString("az"));
        QVERIFY(!line.isRedoAvailable());
        const LineText::Change none = line.redo();
        QVERIFY(none.removed.isEmpty() && none.inserted.isEmpty());
        QCOMPARE(line.text(), QString("az"));
        QCOMPARE(line.cursor(), 2);

        line.undo();
        QCOMPARE(line.text(), QString("a"));
        line.undo();
        QCOMPARE(line.text(), QString(""));
        QVERIFY(!line.isUndoAvailable());
        const LineText::Change nothing = line.undo();
        QVERIFY(nothing.removed.isEmpty() && nothing.inserted.isEmpty());
        QCOMPARE(line.text(), QString(""));

        // The dropped steps are gone for good.
        line.redo();
        QCOMPARE(line.text(), QString("a"));
        line.redo();
        QCOMPARE(line.text(), QString("az"));
        QVERIFY(!line.isRedoAvailable());
    }

    // The steps keep at most kStepBytes bytes of texts, the oldest going
    // first; a step larger than that is kept while it is the only one.
    void stepsStayWithinTheirBytes()
    {
        // Each paste moves a quarter of the bound in and takes one out.
        const int quarter = static_cast<int>(LineText::kStepBytes / sizeof(QChar) / 4);
        LineText line;
        line.reset(QString(quarter, QLatin1Char('0')));
        for (const char filler : {'a', 'b', 'c', 'd'})
            line.replace(0, quarter, QString(quarter, QLatin1Char(filler)));
        int undone = 0;
        for (; line.isUndoAvailable(); ++undone)
            line.undo();
        QCOMPARE(undone, 1);
        QCOMPARE(line.text(), QString(quarter, QLatin1Char('c')));

        const QString large(static_cast<int>(LineText::kStepBytes), QLatin1Char('L'));
        line.reset(QStringLiteral("x"));
        line.replace(0, 1, large);
        line.undo();
        QCOMPARE(line.text(), QStringLiteral("x"));
        line.redo();
        QCOMPARE(line.text(), large);
        line.replace(0, 0, QStringLiteral("y"));
        line.undo();
        QVERIFY(!line.isUndoAvailable());
        QCOMPARE(line.text(), large);

        // Typing runs stay whole within the bound.
        line.reset(QString());
        for (int k = 0; k < 1000; ++k)
            line.replace(k, k, QStringLiteral("7"), LineText::Typing::Yes);
        line.undo();
        QCOMPARE(line.text(), QString());
    }

    // A reset forgets the history.
    void resetForgetsHistory()
    {
        LineText line;
        line.reset("1");
        line.replace(1, 1, "2");
        line.replace(2, 2, "3");
        line.undo();
        QVERIFY(line.isUndoAvailable() && line.isRedoAvailable());

        line.reset("7,5");
        QCOMPARE(line.text(), QString("7,5"));
        QCOMPARE(line.cursor(), 3);
        QVERIFY(!line.hasSelection());
        QVERIFY(!line.isUndoAvailable());
        QVERIFY(!line.isRedoAvailable());

        // Typing right after the reset is not joined to anything from before.
        line.replace(3, 3, "1", LineText::Typing::Yes);
        line.undo();
        QCOMPARE(line.text(), QString("7,5"));
        QVERIFY(!line.isUndoAvailable());
    }

    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");

        const QString accented = QString::fromUtf16(u"e\u0301x");
        QTest::newRow("before e and acute") << accented << 0 << 2 << 0;
        QTest::newRow("after e and acute") << accented << 2 << 3 << 0;
        QTest::newRow("end after e and acute") << accented << 3 << 3 << 2;
        const QString twoMarks = QString::fromUtf16(u"a\u0301\u0323b");
        QTest::newRow("before two marks") << twoMarks << 0 << 3 << 0;
        QTest::newRow("after two marks") << twoMarks << 3 << 4 << 0;
        const QString face = "a" + kFace + "b";
        QTest::newRow("before a surrogate pair") << face << 1 << 3 << 0;
        QTest::newRow("after a surrogate pair") << face << 3 << 4 << 1;
        const QString thumb = QString::fromUtf16(u"\U0001F44D\U0001F3FD!");
        QTest::newRow("emoji with skin tone") << thumb << 0 << 4 << 0;
        QTest::newRow("after emoji with skin tone") << thumb << 4 << 5 << 0;
        const QString coder = QString::fromUtf16(u"\U0001F469\u200D\U0001F4BB");
        QTest::newRow("joined emoji sequence") << coder << 0 << 5 << 0;
        QTest::newRow("end of joined emoji sequence") << coder << 5 << 5 << 0;
        const QString flags = QString::fromUtf16(u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA");
        QTest::newRow("between two flags") << flags << 4 << 8 << 0;
        QTest::newRow("after two flags") << flags << 8 << 8 << 4;
        QTest::newRow("empty text") << "" << 0 << 0 << 0;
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

        QTest::newRow("combining mark") << QString::fromUtf16(u"e\u0301") << 2 << 1 << "e";
        QTest::newRow("last of two marks")
            << QString::fromUtf16(u"e\u0301\u0323") << 3 << 2 << QString::fromUtf16(u"e\u0301");
        QTest::newRow("surrogate pair") << "a" + kFace << 3 << 1 << "a";
        QTest::newRow("surrogate pair inside") << "a" + kFace + "b" << 3 << 1 << "ab";
        QTest::newRow("plain letter") << "ab" << 2 << 1 << "a";
        QTest::newRow("start of the text") << "ab" << 0 << 0 << "ab";
        QTest::newRow("lone low surrogate") << QString("a") + QChar(0xDE00) << 2 << 1 << "a";
        QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83D) << 2 << 1 << "a";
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
        line.replace(line.previousCodePoint(position), position, QString());
        QCOMPARE(line.text(), left);
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");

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
        QTest::newRow("run of separators") << "x := -1" << 2 << 5 << 0;
        QTest::newRow("after a run of separators") << "x := -1" << 5 << 6 << 2;
        QTest::newRow("number after a sign") << "x := -1" << 6 << 7 << 5;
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

    // What a double click at a position selects.
    void wordAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");

        QTest::newRow("start of a word") << "abc def" << 0 << 0 << 3;
        QTest::newRow("inside a word") << "abc def" << 1 << 0 << 3;
        QTest::newRow("inside the last word") << "abc def" << 5 << 4 << 7;
        QTest::newRow("past the end") << "abc def" << 7 << 4 << 7;
        QTest::newRow("blank between words") << "abc def" << 3 << 3 << 4;
        QTest::newRow("run of blanks") << "a   b" << 2 << 1 << 4;
        QTest::newRow("run of separators") << "x := 1" << 3 << 2 << 4;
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
        for (int i = 0; i < kLength; ++i)
            original[i] = QChar(u'a' + i % 26);

        LineText line;
        line.reset(original);
        line.moveCursor(0, false);
        const LineText::Change change = line.replace(0, 3, "12");
        QCOMPARE(change.removed, QString("abc"));
        QCOMPARE(line.text().size(), qsizetype(kLength - 1));
        QCOMPARE(line.text().left(4), QString("12de"));
        QCOMPARE(line.text().at(kLength / 2 - 1), original.at(kLength / 2));
        QCOMPARE(line.text().right(5), original.right(5));
        QCOMPARE(line.cursor(), 2);
        QVERIFY(line.text().mid(2) == QStringView(original).mid(3));

        line.undo();
        QVERIFY(line.text() == original);
        QCOMPARE(line.cursor(), 0);
        line.redo();
        QCOMPARE(line.text().size(), qsizetype(kLength - 1));
        QCOMPARE(line.text().left(3), QString("12d"));
    }
};

QTEST_APPLESS_MAIN(LineTextTest)
#include "line_text_test.moc"
