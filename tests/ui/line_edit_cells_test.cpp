// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <QImage>
#include <QtTest>

#include "ui/window/line_edit_cells.h"
#include "ui/text_field/text_field.h"

using matrices::LineEditCells;

namespace {

// What a user can see of a text field, and what its editing keys would do.
struct FieldState {
    QString text;
    int cursor;
    QString selected;
    bool undo, redo, focus;
    QImage picture;  // drawn only without focus: a focused field's caret blinks

    bool operator==(const FieldState& other) const
    {
        return text == other.text && cursor == other.cursor && selected == other.selected && undo == other.undo
            && redo == other.redo && focus == other.focus
            && picture == other.picture;
    }
};

FieldState stateOf(matrices::TextField& edit)
{
    return {edit.text(),
            edit.cursorPosition(),
            edit.selectedText(),
            edit.isUndoAvailable(),
            edit.isRedoAvailable(),
            edit.hasFocus(),
            edit.hasFocus() ? QImage() : edit.grab().toImage()};
}

// How a field stood before the write: its text as a write leaves it, and
// then...
const std::function<void(matrices::TextField*)> kBefore[] = {
    [](matrices::TextField*) {},
    [](matrices::TextField* edit) { edit->setCursorPosition(edit->text().size()); },
    [](matrices::TextField* edit) { edit->selectAll(); },
    [](matrices::TextField* edit) { edit->insert(QStringLiteral("7")); },
    [](matrices::TextField* edit) {
        edit->insert(QStringLiteral("7"));
        edit->undo();
    },
    [](matrices::TextField* edit) {
        edit->insert(QStringLiteral("7"));
        edit->backspace();
    },
    [](matrices::TextField* edit) { edit->setFocus(); },
};
const char* const kBeforeNames[] = {"as written", "caret at the end", "text selected",
                                    "typed on",   "typed and undone",   "typed and erased",
                                    "focused"};

// Far wider than the field: once its caret has been at the end, the field
// shows the end of it.
const QString kWide = QStringLiteral("-1,33333333333333E-300 -2,66666666666667E-300");

// The window's write of a text: the field's own setText, then the caret
// before the first character.
void plainWrite(matrices::TextField* edit, const QString& text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

// The field as the write finds it, drawn once so that it scrolls as it would
// on screen.
void prepare(matrices::TextField* edit, const QString& shown, int before)
{
    plainWrite(edit, shown);
    edit->clearFocus();
    kBefore[before](edit);
    edit->grab();
}

}  // namespace

// A text written through the cell access leaves a field exactly as the plain
// write leaves it, whatever the field held: a write that would change nothing
// may be left out, but only then.
class LineEditCellsTest : public QObject {
    Q_OBJECT

    QWidget window_;
    std::array<matrices::TextField*, matrices::kFieldCount> fields_{};
    std::unique_ptr<LineEditCells> cells_;

private slots:
    void initTestCase()
    {
        for (auto& field : fields_)
            field = new matrices::TextField(&window_);
        cells_ = std::make_unique<LineEditCells>(fields_);
        window_.show();
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    void writeLeavesTheFieldAsAPlainWrite_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("before");
        const QString pairs[][2] = {{QStringLiteral("1,5"), QStringLiteral("1,5")},
                                    {QStringLiteral("1,5"), QStringLiteral("2")},
                                    {QStringLiteral("1,5"), QString()},
                                    {QString(), QString()},
                                    {kWide, kWide}};
        for (const auto& pair : pairs)
            for (int before = 0; before < int(std::size(kBefore)); ++before)
                QTest::addRow("\"%s\" over \"%s\", %s", qPrintable(pair[1].left(8)), qPrintable(pair[0].left(8)),
                              kBeforeNames[before])
                    << pair[0] << pair[1] << before;
    }

    void writeLeavesTheFieldAsAPlainWrite()
    {
        QFETCH(QString, shown);
        QFETCH(QString, written);
        QFETCH(int, before);
        matrices::TextField* field = fields_[3];

        prepare(field, shown, before);
        if (kBeforeNames[before] == std::string_view("focused"))
            QVERIFY(field->hasFocus());
        plainWrite(field, written);
        const FieldState expected = stateOf(*field);

        prepare(field, shown, before);
        cells_->setText(3, written.toStdString());
        QVERIFY(stateOf(*field) == expected);
        QCOMPARE(field->text(), written);
    }

    // Writes made while they are kept leave each field as the same writes
    // made one by one, and a read in between gives the last text written.
    void keptWritesLeaveEachFieldAsWritingThemInTurn_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("writes");  // a null entry clears the message line
        QTest::addColumn<int>("before");
        const struct {
            const char* name;
            int field;
            QStringList writes;
        } sequences[] = {
            {"one text", 3, {QStringLiteral("2")}},
            {"emptied, then two texts", 3, {QString(""), QStringLiteral("2"), QStringLiteral("-0,5")}},
            {"the text it shows", 3, {QString(""), QStringLiteral("1,5")}},
            {"a wide text, then a short one", 3, {kWide, QStringLiteral("3")}},
            {"a sentence, then cleared", matrices::kEdit1, {QStringLiteral("Le résultat"), QString()}},
            {"cleared, then a sentence", matrices::kEdit1, {QString(), QStringLiteral("Le résultat")}},
        };
        for (const auto& sequence : sequences)
            for (int before = 0; before < int(std::size(kBefore)); ++before)
                QTest::addRow("%s, %s", sequence.name, kBeforeNames[before])
                    << sequence.field << sequence.writes << before;
    }

    void keptWritesLeaveEachFieldAsWritingThemInTurn()
    {
        QFETCH(int, field);
        QFETCH(QStringList, writes);
        QFETCH(int, before);
        matrices::TextField* edit = fields_[field];
        const QString shown = QStringLiteral("1,5");
        auto writeAll = [&] {
            for (const QString& text : writes) {
                if (text.isNull())
                    cells_->clearMessage();
                else
                    cells_->setText(field, text.toStdString());
            }
        };

        prepare(edit, shown, before);
        writeAll();
        const FieldState expected = stateOf(*edit);

        prepare(edit, shown, before);
        const FieldState untouched = stateOf(*edit);
        cells_->keepWrites();
        writeAll();
        QVERIFY(stateOf(*edit) == untouched);
        const QString last = writes.last().isNull() ? QString() : writes.last();
        QCOMPARE(QString::fromStdString(std::string(cells_->text(field))), last);
        cells_->applyKeptWrites();
        QVERIFY(stateOf(*edit) == expected);
        QCOMPARE(QString::fromStdString(std::string(cells_->text(field))), edit->text());
    }
};

QTEST_MAIN(LineEditCellsTest)
#include "line_edit_cells_test.moc"
