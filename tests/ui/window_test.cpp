// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/commands.h"
#include "engine/worksheet/cells.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "engine/worksheet/worksheet.h"

using matrices::Grid;
using matrices::TForm1;

namespace {

// Drives a TForm1 through its own controls and checks the texts, boxes, menus, focus and event
// loop status that follow. Controls are found by object name, and field texts are read as one list
// indexed like the worksheet: 0 to 49 for the input cells, 50 to 74 for the results, and kEdit1
// for the message. An action that may open a box or a popup is handed as a lambda to
// closeBoxOpenedBy or closePopupOpenedBy, which reports what appeared. Tests that depend on focus
// or on the window's handle call showActive first.
const QString kOpeningSentence = QStringLiteral("Remplir les champs des matrices Mn,p et Nn,p :");

// Two invertible, unsymmetric matrices unlike each other, so that every
// command leaves its own trace in the texts.
const char* const kM[25] = {"2", "1", "0", "0", "3", "1", "3,5", "1", "0", "0", "0", "1", "4", "1", "0",
                            "0", "0", "1", "5", "1", "1", "0", "0", "1", "6"};
// Entries such as 3,5 and -1,25 put the decimal comma and the minus sign through the conversion
// too.
const char* const kN[25] = {"1", "2", "0", "1", "0", "0", "1", "3", "0", "1", "2", "0", "1", "1", "0",
                            "0", "1", "0", "2", "3", "1", "0", "2", "0", "-1,25"};

// Texts for the whole worksheet: the two matrices, a distinct text in each
// result cell, and a message.
std::array<std::string, matrices::kFieldCount> startingTexts()
{
    std::array<std::string, matrices::kFieldCount> texts;
    for (int k = 0; k < 25; ++k) {
        // For k = 3 this fills texts[3] with "0", texts[28] with "1" and texts[53] with "r3". The
        // "r" texts are not numbers a command would write, so a result cell left alone can be told
        // from one written.
        texts[k] = kM[k];
        texts[25 + k] = kN[k];
        texts[50 + k] = "r" + std::to_string(k);
    }
    texts[matrices::kEdit1] = "message";
    return texts;
}

// The popup menu a right-click on the target opens (closed again at once);
// its name is empty when none opens.
SeenPopup popupOpenedBy(QWidget* target)
{
    return closePopupOpenedBy([target] {
        // The event needs the point both in the target's coordinates and on the screen. An event
        // the target ignores is passed on by QApplication to its parents, so a menu offered by the
        // window can open from a child.
        const QPoint centre = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, target->mapToGlobal(centre));
        QApplication::sendEvent(target, &event);
    });
}

}  // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot named without that ending, which then runs once per row.
class WindowTest : public FormTest {
    Q_OBJECT

public:
    // The form starts hidden so that isResetBeforeItIsShown can look at it before any display.
    WindowTest() : FormTest(Shown::No) {}

private:

    template <typename T>
    T* control(const QString& name) const
    {
        // Both name and type must match. qFatal ends the whole program, so callers can use the
        // result without testing for null.
        T* found = form_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void showActive()
    {
        form_->show();
        // show() returns before the window system has made the window active, and until then
        // QApplication::focusWidget() cannot be relied on.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

private slots:

    void isResetBeforeItIsShown()
    {
        QVERIFY(!form_->isVisible());
        const QStringList texts = fieldTexts(*form_);
        for (int k = 0; k < 50; ++k)
            QCOMPARE(texts[k], QStringLiteral("0"));
        for (int k = 50; k < 75; ++k)
            QCOMPARE(texts[k], QString());
        QCOMPARE(texts[matrices::kEdit1], kOpeningSentence);
    }

    void showsWithTheFocusInA11AndItsTextSelected()
    {
        showActive();
        QCOMPARE(QApplication::focusWidget(), control<matrices::TextField>("a11"));
        QCOMPARE(control<matrices::TextField>("a11")->selectedText(), QStringLiteral("0"));
    }

    void typedNumbersGiveTheirSum()
    {
        showActive();
        auto* a11 = control<matrices::TextField>("a11");
        auto* b11 = control<matrices::TextField>("b11");
        a11->setFocus();
        // The cell already holds "0". Selecting it makes the typed text replace it instead of
        // joining it.
        a11->selectAll();
        QTest::keyClicks(a11, "2,5");
        b11->setFocus();
        b11->selectAll();
        QTest::keyClicks(b11, "-4");
        control<QPushButton>("Somme")->click();
        // 2,5 + (-4) = -1,5, written with a decimal comma; R12 adds two untouched zeros.
        QCOMPARE(control<matrices::TextField>("R11")->text(), QStringLiteral("-1,5"));
        QCOMPARE(control<matrices::TextField>("R12")->text(), QStringLiteral("0"));
        QCOMPARE(control<matrices::TextField>("Edit1")->text(),
                 QString::fromUtf8("La somme des matrices Mn,p & Nn,p est telle que ="));
    }

    // Each button must leave exactly the texts its own command leaves on a
    // plain store holding the same texts.
    void eachButtonRunsItsCommand_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from kCommands itself, so a command added there is tested without a change
        // here. newRow reads the name up to its terminating zero, while the QString takes the
        // length explicitly.
        for (const matrices::Command& button : matrices::kCommands)
            QTest::newRow(button.name.data()) << QString::fromLatin1(button.name.data(), button.name.size());
    }

    void eachButtonRunsItsCommand()
    {
        QFETCH(QString, name);
        const auto texts = startingTexts();
        matrices::TextStore store;
        for (int k = 0; k < matrices::kFieldCount; ++k) {
            store.setText(k, texts[k]);
            field(*form_, k)->setText(QString::fromStdString(texts[k]));
        }
        // The reference worksheet works on the store alone, with no window. Its handler is a
        // pointer to a member function, hence the call through .* on the object.
        matrices::Worksheet reference(store);
        (reference.*(matrices::findCommand(name.toStdString())->handler))();

        // The click is watched although no box is expected: an unexpected one gets closed and
        // fails the next check instead of holding up the run.
        const SeenBox box = closeBoxOpenedBy([&] { control<QPushButton>(name)->click(); });
        QVERIFY(!box.shown);
        const QStringList shown = fieldTexts(*form_);
        for (int k = 0; k < matrices::kFieldCount; ++k)
            QCOMPARE(shown[k], QString::fromStdString(std::string(store.text(k))));
    }

    void failureShowsAnErrorBoxAndLeavesTheWindow_data()
    {
        QTest::addColumn<QString>("a22");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("not a number") << "abc" << "'abc' n'est pas une valeur en virgule flottante correcte.";
        // Read as rich text, this would show a bold x and lose its tags; the test also requires
        // the plain text format.
        QTest::newRow("markup is shown as typed") << "<b>x</b>"
                                                  << "'<b>x</b>' n'est pas une valeur en virgule flottante correcte.";
        // 1E400 is well formed but above the largest double, about 1.8E308, so it gets the
        // overflow message and not the conversion one.
        QTest::newRow("beyond a double") << "1E400" << QString::fromUtf8("Débordement en virgule flottante.");
    }

    void failureShowsAnErrorBoxAndLeavesTheWindow()
    {
        QFETCH(QString, a22);
        QFETCH(QString, boxText);
        // A first sum fills the result cells and the message, so a failing Produit that cleared or
        // partly rewrote them would show up against the texts saved below.
        control<QPushButton>("Somme")->click();
        control<matrices::TextField>("a22")->setText(a22);
        const QStringList before = fieldTexts(*form_);

        const SeenBox box = closeBoxOpenedBy([&] { control<QPushButton>("Produit")->click(); });
        QVERIFY(box.shown);
        QCOMPARE(box.title, kTestTitle);
        QCOMPARE(box.text, boxText);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(fieldTexts(*form_), before);

        // The same window must work again once the text is mended: a22 holds 7 and b22 still 0, so
        // R22 is 7.
        control<matrices::TextField>("a22")->setText("7");
        QVERIFY(!closeBoxOpenedBy([&] { control<QPushButton>("Somme")->click(); }).shown);
        QCOMPARE(control<matrices::TextField>("R22")->text(), QStringLiteral("7"));
    }

    void focusComesBackToTheButtonAfterTheErrorBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void focusComesBackToTheButtonAfterTheErrorBox()
    {
        QFETCH(int, key);
        showActive();
        auto* button = control<QPushButton>("M_DETERMINANT");
        button->setFocus();
        // The bad text sits in b55, the last of the b cells, and M_DETERMINANT is expected to
        // report it.
        control<matrices::TextField>("b55")->setText("x");
        const SeenBox box = closeBoxOpenedBy([&] { QTest::keyClick(button, Qt::Key(key)); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("'x' n'est pas une valeur en virgule flottante correcte."));
        // Focus returns through activation events that may arrive after the box has closed, so the
        // check is retried.
        QTRY_COMPARE(QApplication::focusWidget(), button);
    }

    void aboutBoxChangesNothing()
    {
        // Fills the results first, so that the comparison at the end covers more than empty cells.
        control<QPushButton>("Produit")->click();
        const QStringList before = fieldTexts(*form_);
        // The box opens once the choice has been handled.
        const SeenBox box = closeBoxOpenedBy([&] {
            control<QAction>("proposde1")->trigger();
            // Runs the delayed opening inside the watched lambda; otherwise the lambda would end
            // before the box exists.
            QCoreApplication::processEvents();
        });
        QVERIFY(box.shown);
        QCOMPARE(box.title, kTestTitle);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(box.text.startsWith("Calculs matriciels sur des MATRICES 5x5"));
        QVERIFY(box.text.contains("V1.0"));
        QVERIFY(box.text.contains("\nLogiciel libre sous licence GNU GPL version 3 ou ultérieure.\n"));
        QVERIFY(box.text.endsWith("http://www.example.org/matrices5x5"));
        QCOMPARE(fieldTexts(*form_), before);
    }

    // While a box is open the window takes no input: a click on Reset and
    // a key on the focused button change nothing.
    void windowTakesNoInputWhileABoxIsOpen_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("error box") << true;
        QTest::newRow("About box") << false;
    }

    void windowTakesNoInputWhileABoxIsOpen()
    {
        QFETCH(bool, errorBox);
        showActive();
        auto* reset = control<QPushButton>("Reset");
        auto* somme = control<QPushButton>("Somme");
        // This text serves twice: it makes Somme open the error box, and in the About case a Space
        // that got through to Somme would open a second box. A Reset that got through would
        // replace it and fail the final comparison.
        control<matrices::TextField>("a11")->setText("abc");
        somme->setFocus();
        const QStringList before = fieldTexts(*form_);

        // While the box is open, a click on Reset and Space for the focused
        // Somme are sent to the window; then the box is closed. Closing it
        // only after both inputs keeps the window blocked while they arrive.
        // A second box that such input would open is closed and counted.
        bool stillOpenAfterInput = false;
        int otherBoxes = 0;
        QMessageBox* box = nullptr;
        QTimer meddler;
        meddler.setInterval(1);
        // This runs from the event loop that is active while the box is open, since in the error
        // case click() has not yet returned.
        connect(&meddler, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Once box is set, later ticks do nothing, even if the input sent below lets the timer
            // fire again.
            if (!modal || box)
                return;
            box = modal;
            // Input goes to the window's handle rather than to the button, so it takes the path on
            // which Qt holds back input to a window blocked by a modal box. Sent straight to the
            // widget, it would skip that check.
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, reset->mapTo(form_.get(), QPoint(5, 5)));
            QTest::keyClick(form_->windowHandle(), Qt::Key_Space);
            stillOpenAfterInput = QApplication::activeModalWidget() == box;
            box->buttons().first()->click();
            meddler.stop();
        });
        QTimer stray;
        stray.setInterval(5);
        connect(&stray, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && box && modal != box) {
                ++otherBoxes;
                modal->close();
            }
        });
        // Both timers must run before the box opens, because somme->click() returns only after it
        // is closed.
        meddler.start();
        stray.start();
        if (errorBox)
            somme->click();
        else
            control<QAction>("proposde1")->trigger();
        // The About box opens later, from the event loop these checks run. Waiting for box first
        // matters: the next check alone would pass before anything had opened.
        QTRY_VERIFY(box);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(stillOpenAfterInput);
        QCOMPARE(otherBoxes, 0);
        QCOMPARE(fieldTexts(*form_), before);
    }

    void rightClickOpensTheWindowMenuExceptInTextFields_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("menu");
        QTest::newRow("background") << "Form1" << "PopupMenu1";
        QTest::newRow("label") << "Label4" << "PopupMenu1";
        QTest::newRow("group box") << "GroupBox3" << "PopupMenu1";
        QTest::newRow("operation button") << "Fin" << "PopupMenu1";
        QTest::newRow("movement button") << "CopierNM" << "PopupMenu1";
        // qt_edit_menu is the object name Qt gives the standard editing menu of a line edit.
        QTest::newRow("input cell") << "a11" << "qt_edit_menu";
        QTest::newRow("result cell") << "R55" << "qt_edit_menu";
        QTest::newRow("message line") << "Edit1" << "qt_edit_menu";
    }

    void rightClickOpensTheWindowMenuExceptInTextFields()
    {
        QFETCH(QString, target);
        QFETCH(QString, menu);
        showActive();
        // findChild searches below the form and cannot return the form itself.
        QWidget* widget = target == "Form1" ? form_.get() : control<QWidget>(target);
        QCOMPARE(popupOpenedBy(widget).name, menu);
    }

    // Only a text field takes the focus on a right-click. A right-click on a
    // button opens the window's menu and leaves the focus, and the selection,
    // in the cell that held them; a left click still gives the button the
    // focus.
    void rightClickOnAButtonLeavesTheFocusWhereItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("operation button") << "Somme";
        QTest::newRow("movement button") << "CopierNM";
    }

    void rightClickOnAButtonLeavesTheFocusWhereItWas()
    {
        QFETCH(QString, name);
        showActive();
        auto* a11 = control<matrices::TextField>("a11");
        auto* button = control<QPushButton>(name);
        // The click is sent to the form's window, so the button's centre is converted to the
        // form's coordinates.
        const QPoint centre = button->mapTo(form_.get(), button->rect().center());
        const SeenPopup menu = closePopupOpenedBy(
            [&] { QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, centre); });
        QCOMPARE(menu.name, QStringLiteral("PopupMenu1"));
        // a11 has held the focus since the window was shown; the retry leaves time for the popup
        // to hand it back.
        QTRY_COMPARE(QApplication::focusWidget(), a11);
        QCOMPARE(a11->selectedText(), QStringLiteral("0"));

        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(QApplication::focusWidget(), button);
    }

    // The editing menu of a text field is the toolkit's own, in French like
    // the rest of the window (the shortcut keys after a tab are left out);
    // that of a cell of a grid ends with the copies of the whole grid.
    void editingMenuOfATextFieldIsInFrench_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copiesTheGrid");
        QTest::newRow("input cell") << "a11" << true;
        QTest::newRow("result cell") << "R55" << true;
        QTest::newRow("message line") << "Edit1" << false;
    }

    void editingMenuOfATextFieldIsInFrench()
    {
        QFETCH(QString, name);
        QFETCH(bool, copiesTheGrid);
        showActive();
        auto* cell = control<matrices::TextField>(name);
        const SeenPopup menu = popupOpenedBy(cell);
        QCOMPARE(menu.name, QStringLiteral("qt_edit_menu"));
        // An empty string stands for a separator. The list has 9 entries for Edit1, 12 for a11 and
        // 13 for R55.
        QStringList items{"&Annuler", QString::fromUtf8("&Rétablir"), "", "Co&uper", "Cop&ier",
                          "Co&ller", "Supprimer", "", QString::fromUtf8("Tout sélectionner")};
        if (copiesTheGrid)
            items << "" << "Copier la matrice" << "Copier la matrice comme";
        if (name == "R55")
            items << "Copier les valeurs exactes comme";
        QCOMPARE(menu.items, items);
    }

    void windowMenuHoldsTheAboutItem()
    {
        auto* menu = control<QMenu>("PopupMenu1");
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first(), control<QAction>("proposde1"));
        QCOMPARE(menu->actions().first()->text(), QString::fromUtf8("à propos de..."));
        QVERIFY(menu->actions().first()->shortcut().isEmpty());
    }

    void finEndsTheEventLoop()
    {
        showActive();
        // The click is queued and arrives once runEventLoop is running; made directly, it would
        // come before there was a loop to end.
        QTimer::singleShot(0, control<QPushButton>("Fin"), &QPushButton::click);
        QCOMPARE(runEventLoop(), 0);
        QVERIFY(!form_->isVisible());
    }

    // Right after an error box, Fin and the close box still end the program
    // at once, asking nothing.
    void closingRightAfterAnErrorBoxEndsTheEventLoop_data()
    {
        QTest::addColumn<bool>("byFin");
        QTest::newRow("Fin") << true;
        QTest::newRow("close box") << false;
    }

    void closingRightAfterAnErrorBoxEndsTheEventLoop()
    {
        QFETCH(bool, byFin);
        showActive();
        control<matrices::TextField>("b12")->setText("abc");
        QVERIFY(closeBoxOpenedBy([&] { control<QPushButton>("Somme")->click(); }).shown);
        if (byFin)
            QTimer::singleShot(0, control<QPushButton>("Fin"), &QPushButton::click);
        else
            QTimer::singleShot(0, form_.get(), &QWidget::close);
        // Starts at -1 so that the 0 checked below can come only from the loop.
        int status = -1;
        // A question asked on closing would be caught here and fail the next check, rather than
        // keep the loop waiting.
        const SeenBox box = closeBoxOpenedBy([&] { status = runEventLoop(); });
        QVERIFY(!box.shown);
        QCOMPARE(status, 0);
        QVERIFY(!form_->isVisible());
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
