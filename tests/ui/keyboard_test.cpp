// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "ui/window/window_table_qt.h"

using matrices::TForm1;

namespace {

// Every field holds a text of its own that is no number: "t0" in a11 up to
// "t75" in Edit1.
QString ownText(int index) { return QStringLiteral("t%1").arg(index); }

// Every tab stop of the window in the window-wide order: grids M and N, the
// message line, the buttons of each group box as the control table lists
// them, grid R.
QStringList tabStops()
{
    // Field indices run from 0 to 24 for grid M, 25 to 49 for N, 50 to 74 for R, and 75 is Edit1.
    // The condition lets through 0 to 49 and 75, so Edit1 directly follows b55 and grid R is left
    // for the end.
    QStringList names;
    for (int field = 0; field <= matrices::kEdit1; ++field)
        if (field < matrices::cellIndex(matrices::Grid::R, 1, 1) || field == matrices::kEdit1)
            names << QString::fromStdString(matrices::fieldName(field));
    // The boxes form the outer loop, so the buttons of one box stay together even if the button
    // table mixes boxes. Inside a box the order is that of the button table, not that of the
    // positions on screen.
    for (const matrices::GroupBoxControl& box : matrices::kGroupBoxes)
        for (const matrices::ButtonControl& control : matrices::kButtons)
            if (control.groupBox == box.name)
                names << matrices::qText(control.name);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            names << QString::fromStdString(matrices::fieldName(matrices::cellIndex(matrices::Grid::R, i, j)));
    return names;
}

// The last button of the tab order, which Tab leaves for grid R.
QString lastButton()
{
    // Works because grid R comes straight after the buttons in tabStops(), so the stop before R11
    // is a button. The name is looked up so that a button added to the table needs no change here.
    const QStringList stops = tabStops();
    return stops[stops.indexOf("R11") - 1];
}

}  // namespace

// Each test puts the focus somewhere with focusOn(), sends a key or click and looks at the focus,
// the selection and the texts. Keys go to the window's handle and not to a widget, so Qt's own
// dispatch picks the receiver, as it does for a real key press. The distinct texts from
// fillEveryField() show which fields a key has touched.
class KeyboardTest : public FormTest {
    Q_OBJECT

    QWidget* control(const QString& name) const
    {
        // findChild() searches only the descendants, so the window itself needs a branch of its
        // own.
        QWidget* found = name == "Form1" ? form_.get() : form_->findChild<QWidget*>(name);
        // A wrong name ends the whole run. QVERIFY cannot be used here, as it returns without a
        // value.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void fillEveryField()
    {
        for (int k = 0; k < matrices::kFieldCount; ++k)
            field(*form_, k)->setText(ownText(k));
    }

    // The focus in the named control, caret after the first character of a
    // text field and nothing selected; "Form1" leaves no control focused.
    void focusOn(const QString& name)
    {
        // Some control must hold the focus when this branch runs, as clearFocus() is called on it.
        if (name == "Form1") {
            QApplication::focusWidget()->clearFocus();
            QVERIFY(!form_->focusWidget());
            return;
        }
        QWidget* widget = control(name);
        // The selection is dropped and the caret set only after the focus change, so whatever that
        // change does to them does not count. A whole text found selected later is then the work
        // of the key under test.
        widget->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<matrices::TextField*>(widget)) {
            edit->deselect();
            edit->setCursorPosition(1);
        }
        // A failed check leaves only this helper. The calling test goes on, but is already marked
        // as failed.
        QCOMPARE(QApplication::focusWidget(), widget);
    }

private slots:
    // Runs before each test and each data row, so a text changed by one row is not seen by the
    // next. It stands in for the fixture's init(), which therefore has to be called by name. The
    // fields are filled only if that setup passed.
    void init()
    {
        FormTest::init();
        if (!QTest::currentTestFailed())
            fillEveryField();
    }

    // A key, delivered as the platform delivers it, from a focused control:
    // where the focus goes, what is then selected there, what becomes of the
    // text where the key was typed, and whether grid R and the message line
    // were blanked (if not, they keep their texts).
    void key_data()
    {
        // The names and types must match the QFETCH calls in key(), and each row must stream its
        // values in this order.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("wholeTextSelected");
        QTest::addColumn<QString>("fromText");
        QTest::addColumn<bool>("blanked");

        // Plain ints, because the "modifiers" column is declared as int and Qt Test refuses a
        // value of another type.
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        // Qt Test turns a streamed const char* into a QString, which suits the three text columns.
        // For a button or the window as the start, fromText is not compared and stays empty.
        const auto row = [](const char* tag, const char* from, int key, int modifiers, const char* to,
                            bool wholeTextSelected, const char* fromText, bool blanked) {
            QTest::newRow(tag) << from << key << modifiers << to << wholeTextSelected << fromText << blanked;
        };

        // The handler's keys, in the input cells.
        row("Enter a15", "a15", Qt::Key_Return, none, "a21", true, "t4", true);
        // The keypad's Enter is a key code of its own, Key_Enter, and carries the keypad modifier.
        // It has to move just as Key_Return does.
        row("keypad Enter a15", "a15", Qt::Key_Enter, Qt::KeypadModifier, "a21", true, "t4", true);
        // Down means the next field, not the cell below: a23 is index 7, so the focus goes to
        // index 8, a24, and not to a33.
        row("Down a23 stays in the row", "a23", Qt::Key_Down, none, "a24", true, "t7", true);
        row("Up a23 stays in the row", "a23", Qt::Key_Up, none, "a22", true, "t7", true);
        row("Page Down a33", "a33", Qt::Key_PageDown, none, "a34", true, "t12", true);
        row("Page Up a33", "a33", Qt::Key_PageUp, none, "a32", true, "t12", true);
        // Index 24 to 25: the step crosses from grid M into grid N.
        row("Right a55", "a55", Qt::Key_Right, none, "b11", true, "t24", true);
        row("Left b11", "b11", Qt::Key_Left, none, "a55", true, "t25", true);
        row("Shift+Left b11", "b11", Qt::Key_Left, shift, "a55", true, "t25", true);
        row("Shift+Right a12 moves", "a12", Qt::Key_Right, shift, "a13", true, "t1", true);
        row("Ctrl+Left a12 moves", "a12", Qt::Key_Left, ctrl, "a11", true, "t1", true);
        row("Shift+Enter b23", "b23", Qt::Key_Return, shift, "b24", true, "t32", true);
        row("Alt+Down b23", "b23", Qt::Key_Down, alt, "b24", true, "t32", true);
        // The field after b55 is Edit1, as grid R comes last. Edit1 is blanked by the same key, so
        // its "whole text" is empty, and so is the expected selection.
        row("Enter b55", "b55", Qt::Key_Return, none, "Edit1", true, "t49", true);
        row("Left b55", "b55", Qt::Key_Left, none, "b54", true, "t49", true);
        // a11 is the first tab stop, so a step back lands on the last one, R55.
        row("Up a11 wraps", "a11", Qt::Key_Up, none, "R55", true, "t0", true);
        row("Left a11 wraps", "a11", Qt::Key_Left, none, "R55", true, "t0", true);
        row("Page Up a11 wraps", "a11", Qt::Key_PageUp, none, "R55", true, "t0", true);

        // The window itself, when no control holds the focus.
        row("Right, nothing focused", "Form1", Qt::Key_Right, none, "a11", true, "", true);
        row("Left, nothing focused", "Form1", Qt::Key_Left, none, "R55", true, "", true);

        // Other keys in an input cell keep their editing meaning.
        row("Home", "a12", Qt::Key_Home, none, "a12", false, "t1", false);
        row("End", "a12", Qt::Key_End, none, "a12", false, "t1", false);
        // The caret stands between "t" and "1". Delete takes the "1" and leaves "t", Backspace
        // takes the "t" and leaves "1", and typing 7 gives "t71".
        row("Delete", "a12", Qt::Key_Delete, none, "a12", false, "t", false);
        row("Backspace", "a12", Qt::Key_Backspace, none, "a12", false, "1", false);
        row("Escape", "a12", Qt::Key_Escape, none, "a12", false, "t1", false);
        row("F2", "a12", Qt::Key_F2, none, "a12", false, "t1", false);
        row("digit", "a12", Qt::Key_7, none, "a12", false, "t71", false);

        // The result cells and the message line carry no handler.
        row("Enter R22", "R22", Qt::Key_Return, none, "R22", false, "t56", false);
        row("Down R22", "R22", Qt::Key_Down, none, "R22", false, "t56", false);
        // R55 is the last tab stop, yet Right does not wrap to a11 as Tab does from the same cell.
        row("Right R55", "R55", Qt::Key_Right, none, "R55", false, "t74", false);
        row("Page Down Edit1", "Edit1", Qt::Key_PageDown, none, "Edit1", false, "t75", false);
        row("Enter Edit1", "Edit1", Qt::Key_Return, none, "Edit1", false, "t75", false);
        row("Up Edit1", "Edit1", Qt::Key_Up, none, "Edit1", false, "t75", false);

        // Tab and Shift+Tab: the same sequence, nothing blanked.
        row("Tab a12", "a12", Qt::Key_Tab, none, "a13", true, "t1", false);
        // The same move as Enter in b55, but here the results keep their texts.
        row("Tab b55", "b55", Qt::Key_Tab, none, "Edit1", true, "t49", false);
        row("Tab Edit1", "Edit1", Qt::Key_Tab, none, "Produit", false, "t75", false);
        // Qt reports Shift+Tab as the key Backtab with the Shift modifier still set.
        row("Shift+Tab Produit", "Produit", Qt::Key_Backtab, shift, "Edit1", true, "", false);
        row("Tab Fin", "Fin", Qt::Key_Tab, none, "Reset", false, "", false);
        row("Tab Reset", "Reset", Qt::Key_Tab, none, "copy_Res_M", false, "", false);
        // Streamed by hand because the start is a QString worked out at run time, which the row
        // helper does not take.
        QTest::newRow("Tab last button") << lastButton() << int(Qt::Key_Tab) << none << QStringLiteral("R11") << true
                                         << QString() << false;
        row("Tab R55 wraps", "R55", Qt::Key_Tab, none, "a11", true, "t74", false);
        row("Shift+Tab a11 wraps", "a11", Qt::Key_Backtab, shift, "R55", true, "t0", false);

        // The arrows on a button stay inside its group box.
        row("Right Produit", "Produit", Qt::Key_Right, none, "Somme", false, "", false);
        row("Down N_Reset", "N_Reset", Qt::Key_Down, none, "Fin", false, "", false);
        row("Down Fin", "Fin", Qt::Key_Down, none, "Reset", false, "", false);
        // Tab leaves Reset for copy_Res_M in the next box, while an arrow goes round to the first
        // button of the same box.
        row("Right Reset wraps", "Reset", Qt::Key_Right, none, "Produit", false, "", false);
        row("Left Produit wraps", "Produit", Qt::Key_Left, none, "Reset", false, "", false);
        row("Up Reset", "Reset", Qt::Key_Up, none, "Fin", false, "", false);
        row("Right copy_Res_N", "copy_Res_N", Qt::Key_Right, none, "CopierMN", false, "", false);
        row("Down CopierNM wraps", "CopierNM", Qt::Key_Down, none, "copy_Res_M", false, "", false);
        row("Up copy_Res_M wraps", "copy_Res_M", Qt::Key_Up, none, "CopierNM", false, "", false);
    }

    void key()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        QFETCH(bool, wholeTextSelected);
        QFETCH(QString, fromText);
        QFETCH(bool, blanked);

        focusOn(from);
        // None of these keys may bring up an error box, even though the fields hold no numbers.
        const SeenBox box = closeBoxOpenedBy([&] {
            QTest::keyClick(form_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QVERIFY(!box.shown);

        QWidget* target = control(to);
        QCOMPARE(QApplication::focusWidget(), target);
        if (auto* edit = qobject_cast<matrices::TextField*>(target)) {
            // For a button as the target this block is skipped, so wholeTextSelected has no effect
            // in such rows.
            if (wholeTextSelected)
                QCOMPARE(edit->selectedText(), edit->text());
            else
                QVERIFY(!edit->hasSelectedText());
        }
        // Null when the key was sent to a button or the window. The loop below then leaves out no
        // field.
        auto* fromEdit = qobject_cast<matrices::TextField*>(control(from));
        if (fromEdit)
            QCOMPARE(fromEdit->text(), fromText);
        // The start field was compared above, since editing keys may change it. Indices from 50
        // up, grid R and Edit1, must be empty if the row says blanked, and all other fields must
        // keep their own text.
        for (int k = 0; k < matrices::kFieldCount; ++k) {
            matrices::TextField* other = field(*form_, k);
            if (other != fromEdit)
                QCOMPARE(other->text(), blanked && k >= 50 ? QString() : ownText(k));
        }
    }

    void tabVisitsEveryTabStopInOrder()
    {
        const QStringList stops = tabStops();
        QStringList visited;
        focusOn(stops.first());
        // As many presses as there are stops, so the last one has to come back to the start.
        for (qsizetype press = 0; press < stops.size(); ++press) {
            QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // Expected is the list turned by one: a12 up to R55, then a11.
        QCOMPARE(visited, stops.mid(1) << stops.first());
    }

    void enterOnAFocusedButtonRunsIt()
    {
        // Both input grids need numbers here in place of the "t" texts. With 1 in every cell, each
        // sum is 1 + 1 = 2, which R34 is read for.
        for (int k = 0; k < 50; ++k)
            field(*form_, k)->setText("1");
        focusOn("Somme");
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        QCOMPARE(form_->findChild<matrices::TextField*>("R34")->text(), QStringLiteral("2"));
        QCOMPARE(form_->findChild<matrices::TextField*>("Edit1")->text(),
                 QString::fromUtf8("La somme des matrices Mn,p & Nn,p est telle que ="));
        QCOMPARE(QApplication::focusWidget(), control("Somme"));
    }

    void aMouseClickPlacesTheCaretAndSelectsNothing()
    {
        auto* cell = form_->findChild<matrices::TextField*>("b33");
        cell->setText("123");
        // The caret starts at the end, so finding it at 0 after the click proves that the click
        // moved it.
        QCOMPARE(cell->cursorPosition(), 3);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(3, cell->height() / 2));
        QCOMPARE(QApplication::focusWidget(), cell);
        QVERIFY(!cell->hasSelectedText());
        QCOMPARE(cell->cursorPosition(), 0);
    }

    // Only a press of the left button places the caret: a right-click gives
    // the field the focus with its whole text selected, then opens the
    // field's own editing menu.
    void aRightClickSelectsTheWholeTextOfTheFieldItFocuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("input cell") << "b33";
        QTest::newRow("result cell") << "R42";
        QTest::newRow("message line") << "Edit1";
    }

    void aRightClickSelectsTheWholeTextOfTheFieldItFocuses()
    {
        QFETCH(QString, name);
        auto* cell = form_->findChild<matrices::TextField*>(name);
        // The focus is then put on a11, so that the right-click is what brings it to this cell.
        cell->setText("123");
        focusOn("a11");
        // The click goes to the window at a mapped position, because Qt derives the context menu
        // event from a right-click when the window handles it.
        const SeenPopup menu = closePopupOpenedBy([&] {
            QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                              cell->mapTo(form_.get(), QPoint(3, cell->height() / 2)));
        });
        // Qt gives this object name to the standard editing menu of a line edit.
        QCOMPARE(menu.name, QStringLiteral("qt_edit_menu"));
        QCOMPARE(QApplication::focusWidget(), cell);
        QCOMPARE(cell->selectedText(), QStringLiteral("123"));
    }
};

// Supplies main(). The moc file is included after it because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
