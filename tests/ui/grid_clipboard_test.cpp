// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting blocks into the grids and copying whole grids, through the real
// clipboard; the keypad's decimal key.
#include <cstdlib>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "engine/worksheet/texts.h"

using matrices::TForm1;

namespace {

// The texts after a paste: those before, with the given cells changed.
using Changes = QList<QPair<QString, QString>>;

// A different text in every cell of the three grids, so that a paste that
// writes one cell too many or too few shows.
void fillDistinct(const QWidget& form)
{
    // Indices 0 to 24 are the a cells, 25 to 49 the b cells and 50 to 74 the R cells, row by row,
    // so a12 gets "t1", b11 "t25" and R11 "t50". Index 75, Edit1, is left as it is.
    for (int k = 0; k < 75; ++k)
        field(form, k)->setText(QStringLiteral("t%1").arg(k));
}

// The list comes by value, so the caller's snapshot stays as it was and can serve for a second
// comparison.
QStringList withChanges(QStringList texts, const Changes& changes)
{
    // The index is used without a check, so each name in a Changes list has to be the name of a
    // real field. "a12" replaces the text at index 1.
    for (const auto& [name, text] : changes)
        texts[*matrices::fieldIndex(name.toStdString())] = text;
    return texts;
}

// The entry of a menu, or of one of its submenus, with the given text (its
// shortcut after a tab left out).
QAction* entry(QMenu* menu, const QString& text)
{
    // The search goes depth first in menu order and stops at the first match, so an entry text
    // that occurs in several submenus gives the earliest one.
    for (QAction* action : menu->actions()) {
        // Cutting at the tab leaves the mnemonic's ampersand in place, which is why callers ask
        // for "Co&ller". The action's own text is compared before its submenu is entered, so the
        // title of a submenu can be found too.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
            return action;
        if (action->menu())
            if (QAction* inner = entry(action->menu(), text))
                return inner;
    }
    // The recursion relies on this null: a submenu without the entry lets the caller's loop go on
    // to its next action.
    return nullptr;
}

}  // namespace

// Each test starts with a new, active window whose grid cells all differ. It puts a text on the
// clipboard or copies one from a grid, acts through window key events or the field's editing menu,
// and compares the texts of all the fields with a snapshot, so a write to a wrong cell shows as
// well as a missing one.
class GridClipboardTest : public FormTest {
    Q_OBJECT

    matrices::TextField* cell(const QString& name) const
    {
        auto* found = form_->findChild<matrices::TextField*>(name);
        // qFatal ends the whole run, so callers use the result without a null check; a mistyped
        // name can't pass as an ordinary test failure.
        if (!found)
            qFatal("no cell %s", qPrintable(name));
        return found;
    }

    void focus(matrices::TextField* target)
    {
        target->setFocus(Qt::TabFocusReason);
        // The focus may arrive through later events, so this waits for it. When it never comes,
        // the macro marks the test as failed and leaves this helper, while the calling test goes
        // on.
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }

    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key goes to the window and not to a field, so it takes the way of a real key press,
        // shortcuts included, and ends at whichever field has the focus. Call focus() first.
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
    }

    // Chooses an entry of a cell's editing menu, opened as a right-click
    // opens it ("SUBMENU|ENTRY" for the entry of that submenu); gives the
    // box that the entry opened, if any.
    SeenBox chooseInEditingMenu(matrices::TextField* target, const QString& text)
    {
        QAction* action = editingMenuEntry(target, text);
        // The entry is looked up beforehand and triggered inside the wrapper, because a modal box
        // opened by it would otherwise block the test.
        return closeBoxOpenedBy([action] { action->trigger(); });
    }

    QAction* editingMenuEntry(matrices::TextField* target, QString text)
    {
        focus(target);
        // The event needs the same point twice, in the field's own coordinates and in screen
        // coordinates; the centre of the field surely lies inside it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                                target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &event);
        // sendEvent returns once the field has handled the event, so the menu is expected to be
        // open already, without an event loop of its own still running.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("no editing menu");
        QMenu* within = menu;
        // A path limits the search to one submenu, which matters where two submenus have an entry
        // of the same text. "Copier les valeurs exactes comme|Octave / MATLAB" is split at the
        // first bar into the submenu's title and the entry's text.
        if (text.contains(QLatin1Char('|'))) {
            QAction* submenu = entry(menu, text.section(QLatin1Char('|'), 0, 0));
            // A title that isn't found and an entry that has no submenu both end up as null here,
            // and so in the same fatal message.
            within = submenu ? submenu->menu() : nullptr;
            if (!within)
                qFatal("no submenu %s", qPrintable(text));
            text = text.section(QLatin1Char('|'), 1);
        }
        QAction* action = entry(within, text);
        if (!action)
            qFatal("no entry %s", qPrintable(text));
        // An open popup takes the keys and mouse clicks, so it's closed before the entry is
        // triggered or the test goes on. Callers use the returned action at once and don't keep
        // it.
        menu->close();
        return action;
    }

private slots:
    void init()
    {
        // This slot hides the base class's init(), which therefore has to be called here to make
        // the window. After a failure in it the window may be missing, so the fields are filled
        // only when it passed.
        FormTest::init();
        if (!QTest::currentTestFailed())
            fillDistinct(*form_);
    }

    // Every form, pasted with Ctrl+V into the focused cell.
    void pastedFormsFillTheGrid_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Changes>("changes");
        // The line end after the last row adds no empty row, and texts that already have a decimal
        // comma land unchanged, "4E2" with its exponent as written.
        QTest::newRow("spreadsheet rows, LF")
            << "a11" << "1,5\t-2\n3\t4E2\n" << Changes{{"a11", "1,5"}, {"a12", "-2"}, {"a21", "3"}, {"a22", "4E2"}};
        // Two rows and two columns from b44 reach exactly b55, the last cell, so this is the
        // largest square block that still fits there.
        QTest::newRow("CRLF, from b44")
            << "b44" << "1\t2\r\n3\t4\r\n" << Changes{{"b44", "1"}, {"b45", "2"}, {"b54", "3"}, {"b55", "4"}};
        QTest::newRow("CR, blanks trimmed") << "a23" << " 1 \t 2 \r3" << Changes{{"a23", "1"}, {"a24", "2"}, {"a33", "3"}};
        // With semicolons between the cells the comma is the decimal sign: "1,5;2;3" gives three
        // cells, not four. The CSV row below is the opposite case.
        QTest::newRow("semicolons") << "b11" << "1,5;2;3" << Changes{{"b11", "1,5"}, {"b12", "2"}, {"b13", "3"}};
        // Short rows leave the cells to their right alone instead of clearing them: a22 keeps "t6"
        // and a33 keeps "t12".
        QTest::newRow("ragged rows") << "a11" << "1\t2\t3\n4\n5\t6"
                                     << Changes{{"a11", "1"}, {"a12", "2"}, {"a13", "3"}, {"a21", "4"},
                                                {"a31", "5"}, {"a32", "6"}};
        // The decimal point becomes a comma, while the exponent keeps its small e: "1.5" lands as
        // "1,5" and "-4e-3" as it is.
        QTest::newRow("Octave") << "a11" << "[1.5 2; 3 -4e-3]"
                                << Changes{{"a11", "1,5"}, {"a12", "2"}, {"a21", "3"}, {"a22", "-4e-3"}};
        // Inside the brackets a line end separates rows just as a semicolon does.
        QTest::newRow("Octave, rows on lines") << "b21" << "[1, 2\n3, 4]"
                                               << Changes{{"b21", "1"}, {"b22", "2"}, {"b31", "3"}, {"b32", "4"}};
        QTest::newRow("Python list") << "a11" << "[[1, 2.25], [3, 4]]"
                                     << Changes{{"a11", "1"}, {"a12", "2,25"}, {"a21", "3"}, {"a22", "4"}};
        // The point alone is exchanged and no digit is added, so "1." becomes "1,".
        QTest::newRow("NumPy array") << "a11" << "array([[1., 2.],\n       [3., 4.]])"
                                     << Changes{{"a11", "1,"}, {"a12", "2,"}, {"a21", "3,"}, {"a22", "4,"}};
        QTest::newRow("np.array") << "a54" << "np.array([[1, 2]])" << Changes{{"a54", "1"}, {"a55", "2"}};
        QTest::newRow("matrix") << "a11" << "matrix([[1], [2]])" << Changes{{"a11", "1"}, {"a21", "2"}};
        QTest::newRow("LaTeX body") << "b11" << "1 & 2 \\\\ 3 & 4"
                                    << Changes{{"b11", "1"}, {"b12", "2"}, {"b21", "3"}, {"b22", "4"}};
        // A LaTeX power of ten is rewritten as an exponent: "1 \times 10^{-3}" lands as "1E-3" in
        // one cell.
        QTest::newRow("pmatrix") << "a11" << "\\begin{pmatrix} 0.5 & 1 \\times 10^{-3} \\end{pmatrix}"
                                 << Changes{{"a11", "0,5"}, {"a12", "1E-3"}};
        QTest::newRow("bmatrix") << "a11" << "\\begin{bmatrix} 1 & 2 \\end{bmatrix}"
                                 << Changes{{"a11", "1"}, {"a12", "2"}};
        QTest::newRow("vmatrix") << "a11" << "\\begin{vmatrix} 1 \\\\ 2 \\end{vmatrix}"
                                 << Changes{{"a11", "1"}, {"a21", "2"}};
        QTest::newRow("matrix environment") << "a11" << "\\begin{matrix} 1 & 2 \\end{matrix}"
                                            << Changes{{"a11", "1"}, {"a12", "2"}};
        // The column specification {cc} belongs to the environment and must not be taken for a
        // cell.
        QTest::newRow("array") << "a11" << "\\begin{array}{cc} 1 & 2 \\end{array}"
                               << Changes{{"a11", "1"}, {"a12", "2"}};
        // pandas' copy of a 5x5 frame: its column and row numbers are left out.
        QString frame = "\t0\t1\t2\t3\t4\n";
        Changes ones;
        // With its header line and row numbers the frame is 6 by 6 and couldn't fit from b11; it
        // fits once both are dropped. The first data line reads 0, 0.5, 1, 1, 1, 1, and its
        // leading 0 is the row number.
        for (int i = 1; i <= 5; ++i) {
            frame += QString::number(i - 1);
            for (int j = 1; j <= 5; ++j) {
                const bool first = i == 1 && j == 1;
                frame += first ? "\t0.5" : "\t1";
                ones.append({QStringLiteral("b%1%2").arg(i).arg(j), first ? "0,5" : "1"});
            }
            frame += "\n";
        }
        QTest::newRow("pandas, 5x5 under its numbers") << "b11" << frame << ones;
        // The "A =" line and the empty lines are dropped, runs of blanks separate the cells, and
        // trailing zeros stay: "1.5000" lands as "1,5000".
        QTest::newRow("Octave's display") << "b22" << "A =\n\n   1.5000  -2.0000\n   3.0000   4.0000\n\n"
                                          << Changes{{"b22", "1,5000"}, {"b23", "-2,0000"}, {"b32", "3,0000"},
                                                     {"b33", "4,0000"}};
        // Here the point is the decimal sign and the comma separates cells, so "1.5,2" gives "1,5"
        // and "2".
        QTest::newRow("CSV") << "a44" << "1.5,2\n3,4e-3\n"
                             << Changes{{"a44", "1,5"}, {"a45", "2"}, {"a54", "3"}, {"a55", "4e-3"}};
        QString grid;
        Changes whole;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                // Each value spells its own row and column, so b23 gets 23; a paste that swapped
                // rows and columns would put 32 there.
                grid += QStringLiteral("%1%2").arg(10 * i + j).arg(j < 5 ? '\t' : '\n');
                whole << qMakePair(QStringLiteral("b%1%2").arg(i).arg(j), QString::number(10 * i + j));
            }
        QTest::newRow("a whole 5x5 block") << "b11" << grid << whole;
    }

    void pastedFormsFillTheGrid()
    {
        QFETCH(QString, start);
        QFETCH(QString, pasted);
        QFETCH(Changes, changes);
        const QStringList before = fieldTexts(*form_);
        QGuiApplication::clipboard()->setText(pasted);
        focus(cell(start));
        // No box is expected, yet the key press is wrapped: an unexpected box is closed and fails
        // the check below instead of blocking the run.
        const SeenBox box = closeBoxOpenedBy([&] { press(Qt::Key_V, Qt::ControlModifier); });
        QVERIFY(!box.shown);
        QCOMPARE(fieldTexts(*form_), withChanges(before, changes));
        // The focus stays in the cell where the paste began and doesn't move to the end of the
        // block.
        QCOMPARE(QApplication::focusWidget(), cell(start));
    }

    // Shift+Insert and the editing menu's "Coller" paste a block as Ctrl+V does.
    void everyPasteOfTheFieldPastesTheBlock()
    {
        const QStringList before = fieldTexts(*form_);
        const Changes changes{{"a34", "1"}, {"a35", "2"}};
        QGuiApplication::clipboard()->setText("1\t2");
        focus(cell("a34"));
        press(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(fieldTexts(*form_), withChanges(before, changes));

        // The first paste left the expected texts in place, so without this refill the second
        // check would pass even if the menu did nothing. The earlier snapshot still holds, as the
        // refill writes the same texts as init().
        fillDistinct(*form_);
        QVERIFY(!chooseInEditingMenu(cell("a34"), "Co&ller").shown);
        QCOMPARE(fieldTexts(*form_), withChanges(before, changes));
    }

    void aBlockThatDoesNotFitChangesNothing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QString sixRows;
        for (int i = 0; i < 6; ++i)
            sixRows += "1\t2\t3\t4\t5\n";
        QTest::newRow("six rows") << "a11" << sixRows
                                  << QString::fromUtf8("Le bloc collé (6 lignes, 5 colonnes) ne tient pas dans la "
                                                       "matrice à partir de a11.");
        // Three columns from column 4 would need column 6. The message counts the block's rows and
        // columns, with the singular "1 ligne" for one row.
        QTest::newRow("past column 5") << "b24" << "[1 2 3]"
                                       << QString::fromUtf8("Le bloc collé (1 ligne, 3 colonnes) ne tient pas dans "
                                                            "la matrice à partir de b24.");
        QTest::newRow("past row 5") << "a51" << "[[1], [2]]"
                                    << QString::fromUtf8("Le bloc collé (2 lignes, 1 colonne) ne tient pas dans la "
                                                         "matrice à partir de a51.");
        // Seven lines are pasted, but the line "x, y" is taken as a header, so the message counts
        // six rows and adds a sentence about the line left out.
        QTest::newRow("a header left out") << "a12" << "x\ty\n1\t2\n3\t4\n5\t6\n7\t8\n9\t10\n11\t12\n"
                                           << QString::fromUtf8("Le bloc collé (6 lignes, 2 colonnes) ne tient pas "
                                                                "dans la matrice à partir de a12. Sa ligne d'en-tête "
                                                                "a été laissée de côté.");
        // Both of these texts are refused with the same message: brackets that never close, and
        // several lines of words. A single line of words is no error and is covered by
        // otherPastesAreTheFieldsOwn.
        const QString unreadable = QString::fromStdString(matrices::kUnreadableBlockText);
        QTest::newRow("broken brackets") << "a11" << "[1 2\n 3 4" << unreadable;
        QTest::newRow("lines of words") << "b22" << "deux mots\ntrois mots" << unreadable;
    }

    void aBlockThatDoesNotFitChangesNothing()
    {
        QFETCH(QString, start);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        const QStringList before = fieldTexts(*form_);
        QGuiApplication::clipboard()->setText(pasted);
        focus(cell(start));
        const SeenBox box = closeBoxOpenedBy([&] { press(Qt::Key_V, Qt::ControlModifier); });
        QVERIFY(box.shown);
        QCOMPARE(box.title, kTestTitle);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, message);
        // Nothing may be written before the block is known to fit; the cells that would have
        // fitted keep their texts too.
        QCOMPARE(fieldTexts(*form_), before);
        // The focus returns to the cell through events after the box closes, so this check waits
        // for it.
        QTRY_COMPARE(QApplication::focusWidget(), cell(start));
    }

    // A single value, a text of no form, and any text pasted into grid R or
    // the message line, land in the field as the field itself pastes them;
    // a single line with line ends around it lands without them.
    void otherPastesAreTheFieldsOwn_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("single value") << "a22" << "1,5";
        QTest::newRow("single bracketed value") << "a11" << "[5]";
        QTest::newRow("words") << "a11" << "deux mots";
        QTest::newRow("block into grid R") << "R11" << "1\t2\n3\t4\n";
        QTest::newRow("block into the message line") << "Edit1" << "[1 2; 3 4]";
    }

    void otherPastesAreTheFieldsOwn()
    {
        QFETCH(QString, target);
        QFETCH(QString, pasted);
        matrices::TextField* edit = cell(target);
        focus(edit);
        edit->setText("12");
        // The text and the cursor are set after the focus, so that nothing the focus does to the
        // selection changes the starting state. A paste now lands between the 1 and the 2.
        edit->setCursorPosition(1);
        // A separate field in the same state pastes the same clipboard by itself, and its text is
        // the expected one. The test thus needn't spell out what a field makes of tabs and line
        // ends.
        matrices::TextField plain;
        plain.setText("12");
        plain.setCursorPosition(1);
        QGuiApplication::clipboard()->setText(pasted);
        plain.paste();
        // The snapshot is taken after the target was set to "12", and only the target's own text
        // is then replaced, so a block spilling into neighbouring cells would show.
        QStringList expected = fieldTexts(*form_);
        expected[*matrices::fieldIndex(target.toStdString())] = plain.text();

        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_), expected);
        // Edit1 is tried with the key alone here; aSingleLineLandsWithoutItsLineEnds also takes it
        // through the menu.
        if (target != "Edit1") {
            edit->setText("12");
            edit->setCursorPosition(1);
            QVERIFY(!chooseInEditingMenu(edit, "Co&ller").shown);
            QCOMPARE(fieldTexts(*form_), expected);
        }
    }

    void aSingleLineLandsWithoutItsLineEnds_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("landed");
        QTest::newRow("input cell, LF") << "b11" << "7\n" << "172";
        QTest::newRow("input cell, CRLF") << "a22" << "1,5\r\n" << "11,52";
        // Line ends go but blanks stay: " 3 " put between the 1 and the 2 gives "1 3 2".
        QTest::newRow("input cell, blank lines around") << "a55" << "\n 3 \n\n" << "1 3 2";
        QTest::newRow("grid R") << "R23" << "1,5\r\n" << "11,52";
        QTest::newRow("message line") << "Edit1" << "un mot\n" << "1un mot2";
    }

    void aSingleLineLandsWithoutItsLineEnds()
    {
        QFETCH(QString, target);
        QFETCH(QString, pasted);
        QFETCH(QString, landed);
        matrices::TextField* edit = cell(target);
        QGuiApplication::clipboard()->setText(pasted);
        // Both ways of pasting start from the same "12" with the cursor after the 1, so the second
        // can't build on the first one's result.
        for (const bool byMenu : {false, true}) {
            focus(edit);
            edit->setText("12");
            edit->setCursorPosition(1);
            if (byMenu)
                QVERIFY(!chooseInEditingMenu(edit, "Co&ller").shown);
            else
                press(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), landed);
        }
    }

    // A single line dropped with its line end lands where it was dropped,
    // without it, in any field; the drop is one step to undo.
    void aDroppedLineLandsWithoutItsLineEnd()
    {
        for (const char* name : {"a11", "R55", "Edit1"}) {
            matrices::TextField* edit = cell(name);
            edit->setText("12");
            QMimeData data;
            data.setText("7\r\n");
            // The point lies four pixels inside the right edge, far beyond the short text, so the
            // drop lands after the last character and "12" becomes "127".
            const QPoint end(edit->width() - 4, edit->height() / 2);
            // A drag reaches a widget as enter, move and drop, in this order, and the three events
            // are sent the same way. They share the mime data, which has to live until the drop is
            // handled.
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            QCOMPARE(edit->text(), QStringLiteral("127"));
            QVERIFY(drop.isAccepted());
            // A single undo has to bring back "12"; if removing the line end were a step of its
            // own, the text would stop halfway.
            edit->undo();
            QCOMPARE(edit->text(), QStringLiteral("12"));
        }
    }

    // A text of a million characters that is no block lands whole over the
    // selection, by the paste key and by the menu's "Coller", in every grid.
    void aLongPasteLandsWhole_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+V, grid N") << "b11" << false;
        QTest::newRow("menu, grid M") << "a34" << true;
        QTest::newRow("Ctrl+V, grid R") << "R11" << false;
        QTest::newRow("menu, grid R") << "R55" << true;
    }

    void aLongPasteLandsWhole()
    {
        QFETCH(QString, target);
        QFETCH(bool, byMenu);
        matrices::TextField* edit = cell(target);
        focus(edit);
        edit->setText("12");
        edit->selectAll();
        // The z marks the end of the 1,000,001 characters, so a text cut short would differ in its
        // last character as well as in its length.
        const QString pasted = QString(1'000'000, QLatin1Char('a')) + QStringLiteral("z");
        QGuiApplication::clipboard()->setText(pasted);

        if (byMenu)
            QVERIFY(!chooseInEditingMenu(edit, "Co&ller").shown);
        else
            press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), pasted);
        QCOMPARE(edit->cursorPosition(), pasted.size());
    }

    // Ctrl+Shift+C and "Copier la matrice" put the texts as they stand on the
    // clipboard, as tab-separated lines and as an HTML table.
    void copyingAGridGivesItsTexts_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("byMenu");
        // The number of the grid gives its first field as 25 times the number: 0 for a11, 25 for
        // b11, 50 for R11.
        QTest::addColumn<int>("grid");
        QTest::newRow("M, Ctrl+Shift+C") << "a34" << false << 0;
        QTest::newRow("N, menu") << "b55" << true << 1;
        QTest::newRow("R, Ctrl+Shift+C") << "R11" << false << 2;
        QTest::newRow("R, menu") << "R23" << true << 2;
    }

    void copyingAGridGivesItsTexts()
    {
        QFETCH(QString, from);
        QFETCH(bool, byMenu);
        QFETCH(int, grid);
        // The first cell holds blanks, an accent and the characters HTML has to escape, and the
        // second is empty. Both are set before the snapshot, from which the expected text and
        // table are built.
        field(*form_, 25 * grid)->setText(QString::fromUtf8("  <é&> "));
        field(*form_, 25 * grid + 1)->clear();
        const QStringList before = fieldTexts(*form_);
        if (byMenu) {
            QVERIFY(!chooseInEditingMenu(cell(from), "Copier la matrice").shown);
        } else {
            focus(cell(from));
            press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QString text;
        QString html;
        for (int i = 0; i < 5; ++i) {
            html += "<tr>";
            for (int j = 0; j < 5; ++j) {
                const QString cellText = before[25 * grid + 5 * i + j];
                // A tab follows the first four cells of a row and a line end the fifth, so the
                // last row ends with one too.
                text += cellText + (j < 4 ? "\t" : "\n");
                html += "<td>" + cellText.toHtmlEscaped() + "</td>";
            }
            html += "</tr>\n";
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), text);
        QVERIFY(data->hasHtml());
        // The table is looked for inside the HTML, so other markup may stand around it.
        QVERIFY2(data->html().contains("<table>\n" + html + "</table>"), qPrintable(data->html()));
        // This literal checks the escaping without toHtmlEscaped(), which built the expected table
        // above, and shows that the outer blanks and the empty cell are kept.
        QVERIFY(data->html().contains(QString::fromUtf8("<td>  &lt;é&amp;&gt; </td><td></td>")));
        QCOMPARE(fieldTexts(*form_), before);
    }

    void copyingAsNotations_data()
    {
        QTest::addColumn<QString>("entryText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Octave") << "Octave / MATLAB"
                                << "[1.5, -2, 0, 0, 0; 0, 1e-10, 0, 0, 0; 0, 0, 1, 0, 0; 0, 0, 0, 1, 0; "
                                   "0, 0, 0, 0, 0.5]";
        // In NumPy, dtype=float keeps the array in floating point even when all its numbers are
        // whole.
        QTest::newRow("NumPy") << "Python (NumPy)"
                               << "np.array([[1.5, -2, 0, 0, 0],\n"
                                  "          [0, 1e-10, 0, 0, 0],\n"
                                  "          [0, 0, 1, 0, 0],\n"
                                  "          [0, 0, 0, 1, 0],\n"
                                  "          [0, 0, 0, 0, 0.5]], dtype=float)";
        QTest::newRow("LaTeX") << "LaTeX"
                               << "\\begin{pmatrix}\n"
                                  "1.5 & -2 & 0 & 0 & 0 \\\\\n"
                                  "0 & 1 \\times 10^{-10} & 0 & 0 & 0 \\\\\n"
                                  "0 & 0 & 1 & 0 & 0 \\\\\n"
                                  "0 & 0 & 0 & 1 & 0 \\\\\n"
                                  "0 & 0 & 0 & 0 & 0.5\n"
                                  "\\end{pmatrix}";
    }

    void copyingAsNotations()
    {
        QFETCH(QString, entryText);
        QFETCH(QString, expected);
        // The cells are read as numbers and written anew: "1,5" becomes 1.5, "1E-10" becomes
        // 1e-10, and " ,5", with a blank and no leading zero, becomes 0.5.
        const QStringList texts{"1,5", "-2", "0", "0", "0", "0", "1E-10", "0", "0", "0", "0", "0", "1",
                                "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", " ,5"};
        for (int k = 0; k < 25; ++k)
            field(*form_, 25 + k)->setText(texts[k]);
        QVERIFY(!chooseInEditingMenu(cell("b32"), entryText).shown);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // A notation is put on the clipboard as plain text alone, unlike the copy of the texts,
        // which adds an HTML table.
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
    }

    // A cell that is no number stops a copy as numbers with the box a command
    // shows, and the clipboard keeps what it held.
    void copyingAsNumbersFailsOnACellThatIsNone()
    {
        for (int k = 50; k < 75; ++k)
            field(*form_, k)->setText("1");
        // The decimal sign in a cell is the comma, so "1.5" is no number. R32 comes before the
        // empty R41 in row order, and the box names R32's text.
        cell("R32")->setText("1.5");
        cell("R41")->clear();
        QGuiApplication::clipboard()->setText("avant");
        for (const char* entryText : {"Octave / MATLAB", "Python (NumPy)", "LaTeX"}) {
            const SeenBox box = chooseInEditingMenu(cell("R11"), entryText);
            QVERIFY(box.shown);
            QCOMPARE(box.title, kTestTitle);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.text, QStringLiteral("'1.5' n'est pas une valeur en virgule flottante correcte."));
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
        }
    }

    // Copied from one grid and pasted into another, the texts come back as
    // they were, and each notation as the same doubles to a correctly
    // rounding reader.
    void copyThenPasteGivesIdenticalTextsOrValues_data()
    {
        QTest::addColumn<QString>("entryText");
        QTest::newRow("texts") << "Copier la matrice";
        QTest::newRow("Octave") << "Octave / MATLAB";
        QTest::newRow("NumPy") << "Python (NumPy)";
        QTest::newRow("LaTeX") << "LaTeX";
    }

    void copyThenPasteGivesIdenticalTextsOrValues()
    {
        QFETCH(QString, entryText);
        // The values cover what a notation could spoil: 15 digits, large and tiny exponents,
        // negative numbers, zero, and the smallest positive double, 4,94065645841247E-324.
        const QStringList results{"0,333333333333333", "-2,5", "1E15", "1,5E-10", "0",
                                  "12345678,9", "-0,0005", "2,5E300", "9,998E-206", "4,94065645841247E-324",
                                  "100", "-1234,5", "0,001", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                  "10", "11", "-12"};
        for (int k = 0; k < 25; ++k)
            field(*form_, 50 + k)->setText(results[k]);
        QVERIFY(!chooseInEditingMenu(cell("R34"), entryText).shown);
        focus(cell("a11"));
        press(Qt::Key_V, Qt::ControlModifier);
        const QStringList pasted = fieldTexts(*form_).mid(0, 25);
        // The copied texts must come back character for character. The notations may spell a
        // number differently, so for them the values are compared instead.
        if (entryText == "Copier la matrice") {
            QCOMPARE(pasted, results);
            return;
        }
        auto value = [](QString text) { return std::strtod(text.replace(',', '.').toUtf8().constData(), nullptr); };
        for (int k = 0; k < 25; ++k)
            QCOMPARE(value(pasted[k]), value(results[k]));
    }

    // Grid R's menu copies the values the last command holds, at full
    // precision, while the cells show them.
    void copyingTheExactValuesOfTheResults()
    {
        // In the a cells the multiples of 6 (0, 6, 12, 18, 24) are the diagonal, so they form the
        // identity matrix. With 3 and -7 put into it, the inverse has 1/3 and -1/7 on its
        // diagonal.
        for (int k = 0; k < 50; ++k)
            field(*form_, k)->setText(k % 6 ? QStringLiteral("0") : QStringLiteral("1"));
        cell("a11")->setText("3");
        cell("a22")->setText("-7");
        QVERIFY(!closeBoxOpenedBy([&] {
                     QTest::mouseClick(form_->findChild<QPushButton*>("InverserM"), Qt::LeftButton);
                 }).shown);
        QCOMPARE(cell("R11")->text(), QStringLiteral("0,333333333333333"));
        // The cell shows 15 digits, 0,333333333333333, while the copy has 16, so the values can't
        // have been read back from the cells.
        QVERIFY(!chooseInEditingMenu(cell("R23"), "Copier les valeurs exactes comme|Octave / MATLAB").shown);
        // A zero off the diagonal is a signed cofactor over the determinant
        // -21: -0.0 where the row and column add up to an even number.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("[0.3333333333333333, 0, -0.0, 0, -0.0; 0, -0.14285714285714285, 0, -0.0, 0; "
                                "-0.0, 0, 1, 0, -0.0; 0, -0.0, 0, 1, 0; -0.0, 0, -0.0, 0, 1]"));
        cell("R23")->setText("2");
        // Once a result cell is edited, the grid no longer shows the values held, and the submenu
        // is disabled. Its own title is looked up here, not an entry in it.
        QVERIFY(!editingMenuEntry(cell("R23"), "Copier les valeurs exactes comme")->isEnabled());
    }

    // A grid copied by the window comes back whole, blanks and all; the same
    // text from elsewhere is read as a spreadsheet's, blanks removed.
    void aCopiedGridPastesBackWithItsBlanks()
    {
        // Even indices are empty and odd ones have a blank on both sides: a11 is empty and a12
        // holds " 1 ". Trimming or skipping empty cells would change the result.
        for (int k = 0; k < 25; ++k)
            field(*form_, k)->setText(k % 2 ? QStringLiteral(" %1 ").arg(k) : QString());
        const QStringList texts = fieldTexts(*form_).mid(0, 25);
        focus(cell("a13"));
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        focus(cell("b11"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_).mid(25, 25), texts);

        // Setting the same text anew replaces the whole clipboard content, so whatever else the
        // window's copy put there is gone. Now " 1 " lands in b12 as "1".
        QGuiApplication::clipboard()->setText(copied);
        focus(cell("b11"));
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cell("b12")->text(), QStringLiteral("1"));
    }

    // The keypad's decimal key types the separator, whatever character it
    // gives; the full stop of the main keyboard stays a full stop.
    void keypadDecimalKeyTypesTheSeparator()
    {
        matrices::TextField* a11 = cell("a11");
        focus(a11);
        a11->clear();
        press(Qt::Key_1);
        // The key arrives with a full stop but types a comma, giving "1,5"; the keypad modifier
        // makes the difference, as the last key press shows.
        QTest::keyClick(form_->windowHandle(), Qt::Key_Period, Qt::KeypadModifier, '.');
        press(Qt::Key_5);
        QCOMPARE(a11->text(), QStringLiteral("1,5"));
        QTest::keyClick(form_->windowHandle(), Qt::Key_Comma, Qt::KeypadModifier, ',');
        QTest::keyClick(form_->windowHandle(), Qt::Key_Period, Qt::NoModifier, '.');
        QCOMPARE(a11->text(), QStringLiteral("1,5,."));
    }
};

// The class has Q_OBJECT in a source file, so its moc output is included after it; without that
// the test slots couldn't be found or linked.
QTEST_MAIN(GridClipboardTest)
#include "grid_clipboard_test.moc"
