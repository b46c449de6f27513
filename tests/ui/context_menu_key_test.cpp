// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QApplication>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

// The context menu from the keyboard: Shift+F10 opens the menu of the
// control that holds the focus, as a right-click on it does.
class ContextMenuKeyTest : public FormTest {
    Q_OBJECT

private slots:

    void shiftF10OpensTheFocusedControlsMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("menu");
        // Qt gives this object name to the standard editing menu of a line edit, so the name tells
        // it from the window's own PopupMenu1.
        QTest::newRow("input cell") << "a11" << "qt_edit_menu";
        QTest::newRow("result cell") << "R55" << "qt_edit_menu";
        QTest::newRow("message line") << "Edit1" << "qt_edit_menu";
        QTest::newRow("operation button") << "Somme" << "PopupMenu1";
        QTest::newRow("movement button") << "CopierNM" << "PopupMenu1";
        QTest::newRow("no control") << "Form1" << "PopupMenu1";
    }

    void shiftF10OpensTheFocusedControlsMenu()
    {
        QFETCH(QString, focus);
        QFETCH(QString, menu);
        // findChild looks only among descendants, so the form has to be picked by hand for the row
        // where no control has the focus.
        QWidget* target = focus == "Form1" ? form_.get() : form_->findChild<QWidget*>(focus);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        const QStringList before = fieldTexts(*form_);

        // The fixture closes the menu before it returns; otherwise the open popup would keep the
        // keyboard and the checks below could not run.
        const SeenPopup seen = closePopupOpenedBy(
            [&] { QTest::keyClick(form_->windowHandle(), Qt::Key_F10, Qt::ShiftModifier); });
        QCOMPARE(seen.name, menu);
        QCOMPARE(fieldTexts(*form_), before);
        // The control has the focus again once the menu is closed.
        QCOMPARE(QApplication::focusWidget(), target);
    }

    // F10 alone, or with another modifier, opens nothing.
    void otherF10sOpenNothing_data()
    {
        // Carried as an int, which the data table takes without further registration, and turned
        // back into modifiers by the test.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F10") << int(Qt::NoModifier);
        QTest::newRow("Ctrl+F10") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+F10") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }

    void otherF10sOpenNothing()
    {
        QFETCH(int, modifiers);
        // Shift+F10 does open a menu from a11, as the test above shows, so seeing none here is
        // down to the modifiers.
        form_->findChild<matrices::TextField*>("a11")->setFocus();
        const SeenPopup seen = closePopupOpenedBy([&] {
            QTest::keyClick(form_->windowHandle(), Qt::Key_F10, Qt::KeyboardModifiers(modifiers));
        });
        QVERIFY(!seen.shown);
    }
};

QTEST_MAIN(ContextMenuKeyTest)
#include "context_menu_key_test.moc"
