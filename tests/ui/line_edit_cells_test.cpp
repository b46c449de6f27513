// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <functional>
#include <memory>

#include <QLineEdit>
#include <QtTest>

#include "line_edit_cells.h"

using matrices::LineEditCells;

namespace {

// What a user can see of a text field, and what its editing keys would do.
struct FieldState {
    QString text;
    int cursor;
    QString selected;
    bool undo, redo, modified;

    bool operator==(const FieldState& other) const
    {
        return text == other.text && cursor == other.cursor && selected == other.selected && undo == other.undo
            && redo == other.redo && modified == other.modified;
    }
};

FieldState stateOf(const QLineEdit& edit)
{
    return {edit.text(),          edit.cursorPosition(),  edit.selectedText(),
            edit.isUndoAvailable(), edit.isRedoAvailable(), edit.isModified()};
}

// How a field stood before the write: its text "1,5" as a write leaves it,
// and then...
const std::function<void(QLineEdit*)> kBefore[] = {
    [](QLineEdit*) {},
    [](QLineEdit* edit) { edit->end(false); },
    [](QLineEdit* edit) { edit->selectAll(); },
    [](QLineEdit* edit) { edit->insert(QStringLiteral("7")); },
    [](QLineEdit* edit) {
        edit->insert(QStringLiteral("7"));
        edit->undo();
    },
    [](QLineEdit* edit) {
        edit->insert(QStringLiteral("7"));
        edit->backspace();
    },
    [](QLineEdit* edit) { edit->setFocus(); },
};
const char* const kBeforeNames[] = {"as written", "caret at the end", "text selected",
                                    "typed on",   "typed and undone",   "typed and erased",
                                    "focused"};

// The window's write of a text: the field's own setText, then the caret
// before the first character.
void plainWrite(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

}  // namespace

// A text written through the cell access leaves a field exactly as the plain
// write leaves it, whatever the field held: a write that would change nothing
// may be left out, but only then. (While an assistive
// technology listens every text is written, as each write sends it an event;
// Qt's offscreen platform has none to listen.)
class LineEditCellsTest : public QObject {
    Q_OBJECT

    QWidget window_;
    std::array<QLineEdit*, matrices::kFieldCount> fields_{};
    std::unique_ptr<LineEditCells> cells_;
    QLineEdit* twin_ = nullptr;

    static void prepare(QLineEdit* edit, int before)
    {
        plainWrite(edit, QStringLiteral("1,5"));
        edit->clearFocus();
        kBefore[before](edit);
    }

private slots:
    void initTestCase()
    {
        for (auto& field : fields_)
            field = new QLineEdit(&window_);
        twin_ = new QLineEdit(&window_);
        cells_ = std::make_unique<LineEditCells>(fields_);
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    void writeLeavesTheFieldAsAPlainWrite_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("before");
        for (const QString& text : {QStringLiteral("1,5"), QStringLiteral("2"), QString()})
            for (int before = 0; before < int(std::size(kBefore)); ++before)
                QTest::addRow("\"%s\", %s", qPrintable(text), kBeforeNames[before]) << text << before;
    }

    void writeLeavesTheFieldAsAPlainWrite()
    {
        QFETCH(QString, written);
        QFETCH(int, before);
        QLineEdit* field = fields_[3];
        prepare(field, before);
        prepare(twin_, before);
        cells_->setText(3, written.toStdString());
        plainWrite(twin_, written);
        QVERIFY(stateOf(*field) == stateOf(*twin_));
        QCOMPARE(field->text(), written);
    }
};

QTEST_MAIN(LineEditCellsTest)
#include "line_edit_cells_test.moc"
