// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <set>
#include <string_view>

#include <QPushButton>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "engine/worksheet/commands.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "engine/worksheet/worksheet.h"

using matrices::TForm1;

namespace {

// A plain store that remembers which fields a command wrote.
class RecordingStore : public matrices::TextStore {
public:
    void setText(int field, std::string_view text) override
    {
        written.insert(field);
        TextStore::setText(field, text);
    }
    void clearMessage() override
    {
        written.insert(matrices::kEdit1);
        TextStore::clearMessage();
    }
    std::set<int> written;
};

// Texts far wider than a cell: numbers of 15 significant digits with a sign,
// in every input and result cell, and a long message.
QString wideText(int field)
{
    return QStringLiteral("-%1,33333333333333E-%2").arg(field % 9 + 1).arg(field % 7 + 1);
}

}  // namespace

// Every text a command writes into a field shows from its first character,
// so that a sign or a leading digit is never scrolled out of sight.
class WrittenTextTest : public FormTest {
    Q_OBJECT

    matrices::TextField* cell(const char* name) const { return form_->findChild<matrices::TextField*>(name); }

private slots:

    // The inverse of a diagonal matrix of threes with two entries off the
    // diagonal writes long texts such as 0,333333328703704 and a negative
    // one with an exponent.
    void inverseShowsItsResultsFromTheirStart()
    {
        for (int i = 1; i <= 5; ++i)
            field(*form_, matrices::cellIndex(matrices::Grid::M, i, i))->setText("3");
        cell("a12")->setText("-1,25");
        cell("a21")->setText("1E-7");
        closeBoxOpenedBy([&] { form_->findChild<QPushButton*>("InverserM")->click(); });
        QVERIFY(cell("R22")->text().startsWith("0,3333333"));
        QVERIFY(cell("R21")->text().startsWith("-1,1111"));
        QVERIFY(cell("R21")->text().contains("E-"));
        // The command wrote grid R and the message line.
        for (int index = 50; index < matrices::kFieldCount; ++index)
            QCOMPARE(field(*form_, index)->cursorPosition(), 0);
        // Both are wider than their fields, so only their start shows.
        QVERIFY(cell("R21")->fontMetrics().horizontalAdvance(cell("R21")->text()) > cell("R21")->width());
        QVERIFY(cell("R22")->fontMetrics().horizontalAdvance(cell("R22")->text()) > cell("R22")->width());
    }

    void everyCommandWritesTextsShownFromTheirStart_data()
    {
        QTest::addColumn<QString>("name");
        for (const matrices::Command& command : matrices::kCommands)
            QTest::newRow(command.name.data()) << QString::fromLatin1(command.name.data(), command.name.size());
    }

    void everyCommandWritesTextsShownFromTheirStart()
    {
        QFETCH(QString, name);
        RecordingStore store;
        for (int index = 0; index < matrices::kFieldCount; ++index) {
            store.setText(index, wideText(index).toStdString());
            field(*form_, index)->setText(wideText(index));
        }
        store.written.clear();
        matrices::Worksheet reference(store);
        (reference.*(matrices::findCommand(name.toStdString())->handler))();
        QVERIFY(!store.written.empty());

        closeBoxOpenedBy([&] { form_->findChild<QPushButton*>(name)->click(); });
        for (int index : store.written) {
            matrices::TextField* edit = field(*form_, index);
            const std::string_view expected = store.text(index);
            QCOMPARE(edit->text(), QString::fromUtf8(expected.data(), qsizetype(expected.size())));
            QVERIFY2(edit->cursorPosition() == 0, qPrintable(edit->objectName()));
        }
    }

    // Typing is unchanged: a typed character goes where the caret stands,
    // and the caret follows it.
    void typingAfterAWriteGoesWhereTheCaretIs()
    {
        closeBoxOpenedBy([&] { form_->findChild<QPushButton*>("Reset")->click(); });
        matrices::TextField* a11 = cell("a11");
        a11->setFocus();
        QCOMPARE(a11->cursorPosition(), 0);
        QTest::keyClicks(a11, "12");
        QCOMPARE(a11->text(), QStringLiteral("120"));
        QCOMPARE(a11->cursorPosition(), 2);
        QTest::keyClick(a11, Qt::Key_End);
        QTest::keyClicks(a11, "5");
        QCOMPARE(a11->text(), QStringLiteral("1205"));
    }
};

QTEST_MAIN(WrittenTextTest)
#include "written_text_test.moc"
