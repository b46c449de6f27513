// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the worksheet from the window: the keys on a button, the
// items of the window's menu, a block paste as one step, and the text
// fields' own undo of typing.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

class HistoryTest : public FormTest {
    Q_OBJECT

    template <typename T>
    T* control(const QString& name) const
    {
        T* found = form_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form_->windowHandle(), Qt::Key(key), modifiers);
    }

    // Presses a button from the keyboard, as the user does before Ctrl+Z;
    // gives the error box it showed, if any.
    SeenBox pressButton(const QString& name)
    {
        auto* button = control<QPushButton>(name);
        button->setFocus(Qt::TabFocusReason);
        return closeBoxOpenedBy([this] { press(Qt::Key_Space); });
    }

    void setGrid(int first, const QStringList& texts)
    {
        for (int k = 0; k < 25; ++k)
            field(*form_, first + k)->setText(texts[k]);
    }

    // Opens the window's menu on the background and chooses the item with
    // the given text, if there is one; gives the texts of the items it held.
    QStringList chooseInWindowMenu(const QString& itemText)
    {
        QStringList items;
        QAction* chosen = nullptr;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Closed once active, so that no activation of it comes after.
            if (!menu || QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            poll.stop();
            for (QAction* item : menu->actions()) {
                items << item->text();
                if (item->text() == itemText)
                    chosen = item;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        poll.start();
        const QPoint corner(5, 700);
        QContextMenuEvent event(QContextMenuEvent::Mouse, corner, form_->mapToGlobal(corner));
        QApplication::sendEvent(form_.get(), &event);
        return items;
    }

    // Diagonal 1E200, 1E200, 1, 1, 1E-300: "M inversée" shows the
    // determinant's stage, then its comatrix overflows.
    QStringList overflowingInverse() const
    {
        QStringList texts(25, "0");
        texts[0] = "1E200";
        texts[6] = "1E200";
        texts[12] = "1";
        texts[18] = "1";
        texts[24] = "1E-300";
        return texts;
    }

private slots:

    void theWindowMenuHoldsOnlyItsOwnItemWhileThereIsNothingToUndo()
    {
        QCOMPARE(chooseInWindowMenu(QString()), QStringList{QString::fromUtf8("à propos de...")});
    }

    // Commands that fail part-way are undone as wholly as those that end
    // normally, and the command run again after the undo fails the same way.
    void ctrlZOnAButtonUndoesCommandsThatFailedPartWay()
    {
        control<matrices::TextField>("R11")->setText("avant");
        setGrid(0, overflowingInverse());
        const QStringList beforeInverse = fieldTexts(*form_);
        const SeenBox inverseBox = pressButton("InverserM");
        QVERIFY(inverseBox.shown);
        const QStringList afterInverse = fieldTexts(*form_);
        QVERIFY(afterInverse != beforeInverse);

        control<matrices::TextField>("b11")->setText("x");
        const QStringList beforeSum = fieldTexts(*form_);
        QCOMPARE(pressButton("Somme").text,
                 QStringLiteral("'x' n'est pas une valeur en virgule flottante correcte."));
        QVERIFY(!pressButton("copy_Res_N").shown);
        QVERIFY(fieldTexts(*form_) != beforeSum);

        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_), beforeSum);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_), beforeSum);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_), beforeInverse);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>("copy_Res_N"));

        const SeenBox again = pressButton("InverserM");
        QCOMPARE(again.text, inverseBox.text);
        QCOMPARE(fieldTexts(*form_), afterInverse);
    }

    void redoWithCtrlShiftZAndCtrlY()
    {
        const QStringList before = fieldTexts(*form_);
        control<matrices::TextField>("a12")->setText("2,5");
        QVERIFY(!pressButton("CopierMN").shown);
        QVERIFY(!pressButton("TransposerN").shown);
        const QStringList after = fieldTexts(*form_);
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_).mid(25), before.mid(25));
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fieldTexts(*form_), after);
    }

    void theWindowMenuUndoesAndRedoesByCaption()
    {
        control<matrices::TextField>("R11")->setText("r");
        QVERIFY(!pressButton("copy_Res_M").shown);
        QVERIFY(!pressButton("Reset").shown);
        const QString aboutItem = QString::fromUtf8("à propos de...");
        const QString undoReset = QString::fromUtf8("Annuler « Reset »");
        const QString undoCopy = QString::fromUtf8("Annuler « Copier \"Résultats\" dans M »");
        const QString redoReset = QString::fromUtf8("Rétablir « Reset »");
        const QString redoCopy = QString::fromUtf8("Rétablir « Copier \"Résultats\" dans M »");

        QCOMPARE(chooseInWindowMenu(undoReset), (QStringList{undoReset, QString(), aboutItem}));
        QCOMPARE(control<matrices::TextField>("a11")->text(), QStringLiteral("r"));
        QCOMPARE(control<matrices::TextField>("R11")->text(), QStringLiteral("r"));
        QCOMPARE(chooseInWindowMenu(undoCopy), (QStringList{undoCopy, redoReset, QString(), aboutItem}));
        QCOMPARE(control<matrices::TextField>("a11")->text(), QStringLiteral("0"));
        QCOMPARE(chooseInWindowMenu(redoCopy), (QStringList{redoCopy, QString(), aboutItem}));
        QCOMPARE(control<matrices::TextField>("a11")->text(), QStringLiteral("r"));
        QCOMPARE(chooseInWindowMenu(redoReset), (QStringList{undoCopy, redoReset, QString(), aboutItem}));
        QCOMPARE(control<matrices::TextField>("R11")->text(), QString());
    }

    // Inside a text field Ctrl+Z is the field's own undo of typing; the
    // worksheet's step stays to be undone from a button.
    void ctrlZInATextFieldUndoesTheTyping()
    {
        QVERIFY(!pressButton("Somme").shown);
        auto* a22 = control<matrices::TextField>("a22");
        a22->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(a22, "7");
        QCOMPARE(a22->text(), QStringLiteral("7"));
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(a22->text(), QStringLiteral("0"));
        QCOMPARE(control<matrices::TextField>("R11")->text(), QStringLiteral("0"));
        QCOMPARE(chooseInWindowMenu(QString()).first(), QString::fromUtf8("Annuler « Somme »"));
    }

    // A block paste is one step; a block that does not fit is none.
    void aBlockPasteIsOneStep()
    {
        const QStringList before = fieldTexts(*form_);
        auto* b22 = control<matrices::TextField>("b22");
        b22->setFocus(Qt::TabFocusReason);
        QGuiApplication::clipboard()->setText("[1 2 3 4 5]");
        QVERIFY(closeBoxOpenedBy([this] { press(Qt::Key_V, Qt::ControlModifier); }).shown);
        QGuiApplication::clipboard()->setText("[1 2; 3 4]");
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<matrices::TextField>("b33")->text(), QStringLiteral("4"));
        QCOMPARE(chooseInWindowMenu(QString::fromUtf8("Annuler « Coller le bloc »")).first(),
                 QString::fromUtf8("Annuler « Coller le bloc »"));
        QCOMPARE(fieldTexts(*form_), before);
        QCOMPARE(chooseInWindowMenu(QString()).first(), QString::fromUtf8("Rétablir « Coller le bloc »"));
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
