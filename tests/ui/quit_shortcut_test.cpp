// SPDX-License-Identifier: GPL-3.0-or-later
//
// Ctrl+Q ends the program as Fin does, from whichever control holds the
// focus: the event loop ends with status 0, the window is closed, and the
// key leaves no text behind.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

class QuitShortcutTest : public FormTest {
    Q_OBJECT

public:
    QuitShortcutTest() : FormTest(Shown::No) {}

private slots:

    void ctrlQEndsTheEventLoop_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("input cell") << "a11";
        QTest::newRow("last input cell") << "b55";
        QTest::newRow("result cell") << "R33";
        QTest::newRow("message line") << "Edit1";
        QTest::newRow("operation button") << "Produit";
        QTest::newRow("movement button") << "CopierNM";
    }

    void ctrlQEndsTheEventLoop()
    {
        QFETCH(QString, focused);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* control = form_->findChild<QWidget*>(focused);
        QVERIFY(control);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const QStringList before = fieldTexts(*form_);

        QTimer::singleShot(0, control, [control] { QTest::keyClick(control, Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(runEventLoop(), 0);
        QVERIFY(!form_->isVisible());
        QCOMPARE(fieldTexts(*form_), before);
    }

    // Q alone, or with another modifier, is no way out: in a cell it is
    // typed like any letter.
    void otherQKeysDoNotEndTheProgram_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Q") << int(Qt::NoModifier);
        QTest::newRow("Shift+Q") << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Q") << int(Qt::AltModifier);
    }

    void otherQKeysDoNotEndTheProgram()
    {
        QFETCH(int, modifiers);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* cell = form_->findChild<matrices::TextField*>("a11");
        cell->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), cell);
        QTest::keyClick(cell, Qt::Key_Q, Qt::KeyboardModifiers(modifiers));
        QTest::qWait(50);
        QVERIFY(form_->isVisible());
    }
};

QTEST_MAIN(QuitShortcutTest)
#include "quit_shortcut_test.moc"
