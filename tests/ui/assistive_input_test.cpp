// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>
#include <memory>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

// The About item of the window's menu.
QAccessibleInterface* aboutItem(QObject* menu)
{
    QAccessibleInterface* interface = accessible(menu);
    for (int k = 0; k < interface->childCount(); ++k)
        if (interface->child(k)->text(QAccessible::Name) == QString::fromUtf8("à propos de..."))
            return interface->child(k);
    qFatal("no About item");
}

void press(QObject* object)
{
    QAccessibleActionInterface* actions = accessible(object)->actionInterface();
    if (!actions)
        qFatal("%s has no actions", qPrintable(object->objectName()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// Counts the message boxes that open, reading and closing each: the first
// one after the given inside action has run in it.
class BoxWatch {
public:
    explicit BoxWatch(std::function<void(QMessageBox*)> inside = {}) : inside_(std::move(inside))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

    int opened = 0;
    QStringList texts;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == current_)
            return;
        current_ = box;
        ++opened;
        texts << box->text();
        if (opened == 1 && inside_)
            inside_(box);
        box->buttons().first()->click();
    }

    QTimer timer_;
    QMessageBox* current_ = nullptr;
    std::function<void(QMessageBox*)> inside_;
};

}  // namespace

// The window driven as an assistive technology drives it, through the
// toolkit's accessibility interface.
class AssistiveInputTest : public FormTest {
    Q_OBJECT

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = form_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

private slots:

    // The main window is a window to a client, and its controls lie in it
    // where the layout puts them.
    void mainWindowIsAWindow()
    {
        QAccessibleInterface* window = accessible(form_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name),
                 QString::fromUtf8("Calculs matriciels sur des MATRICES 5x5 - V1.0 - TAVEK"));
        QAccessibleInterface* a11 = accessible(control("a11"));
        QCOMPARE(a11->parent()->role(), QAccessible::Window);
        QCOMPARE(a11->rect().topLeft() - window->rect().topLeft(), control("a11")->pos());
        QVERIFY(window->indexOfChild(a11) >= 0);
    }

    // Pressing the About item returns at once; the box opens afterwards.
    void pressingTheAboutItemReturnsBeforeTheBoxOpens()
    {
        QAccessibleInterface* item = aboutItem(control<QMenu>("PopupMenu1"));

        BoxWatch watch;
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const int openedWhilePressing = watch.opened;
        QTRY_COMPARE(watch.opened, 1);
        QCOMPARE(openedWhilePressing, 0);
        QVERIFY(watch.texts.first().startsWith("Calculs matriciels sur des MATRICES 5x5"));
    }

    // While a box is open, nothing an assistive technology does runs a
    // command or changes a field: pressing Reset or a failing Somme, or
    // setting a field's text, whether as its value or by editing it. Every
    // control then tells that it cannot take the focus and the menu item that
    // it is not available; afterwards they are available again, with the
    // focus, caret and selection where they were.
    void noInputPathGetsThroughWhileABoxIsOpen_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("error box") << true;
        QTest::newRow("About box") << false;
    }

    void noInputPathGetsThroughWhileABoxIsOpen()
    {
        QFETCH(bool, errorBox);
        auto* somme = control<QPushButton>("Somme");
        auto* a12 = control<matrices::TextField>("a12");
        control<matrices::TextField>("a11")->setText("abc");
        a12->setText("12345");
        a12->setFocus();
        a12->setSelection(1, 2);
        const QStringList before = fieldTexts(*form_);
        const QList<QWidget*> controls = {control("a12"), control("b55"), control("R11"), control("Edit1"),
                                          control("Reset"), somme, control("CopierNM")};

        const QList<QPushButton*> pressed = {control<QPushButton>("Reset"), somme, control<QPushButton>("CopierNM")};
        bool clickedWhileOpen = false;
        bool stillOpen = false;
        QList<bool> unavailable;
        BoxWatch watch([&](QMessageBox* box) {
            for (QWidget* widget : controls)
                unavailable << !accessible(widget)->state().focusable;
            unavailable << aboutItem(control<QMenu>("PopupMenu1"))->state().disabled;
            for (QPushButton* button : pressed)
                press(button);
            accessible(control("b11"))->setText(QAccessible::Value, "7");
            accessible(control("b12"))->editableTextInterface()->insertText(0, "8");
            accessible(control("R11"))->editableTextInterface()->replaceText(0, 0, "9");
            accessible(control("Edit1"))->editableTextInterface()->deleteText(0, 3);
            accessible(control("a12"))->editableTextInterface()->deleteText(0, 5);
            // A pressed button is held down and clicks a moment later.
            clickedWhileOpen = QTest::qWaitFor([&] {
                return std::none_of(pressed.begin(), pressed.end(), [](QPushButton* b) { return b->isDown(); });
            });
            stillOpen = QApplication::activeModalWidget() == box;
        });
        if (errorBox)
            somme->click();
        else
            control<QAction>("proposde1")->trigger();
        QTRY_VERIFY(watch.opened > 0);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QVERIFY(clickedWhileOpen);
        QVERIFY(stillOpen);
        QCOMPARE(watch.opened, 1);
        QCOMPARE(unavailable, QList<bool>(controls.size() + 1, true));
        QCOMPARE(fieldTexts(*form_), before);

        for (QWidget* widget : controls)
            QVERIFY2(accessible(widget)->state().focusable, qPrintable(widget->objectName()));
        QVERIFY(!aboutItem(control<QMenu>("PopupMenu1"))->state().disabled);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a12));
        QCOMPARE(a12->selectionStart(), 1);
        QCOMPARE(a12->selectedText(), QStringLiteral("23"));

        // The window takes such input again.
        control<matrices::TextField>("a11")->setText("1");
        press(somme);
        QTRY_COMPARE(control<matrices::TextField>("Edit1")->text(),
                     QString::fromUtf8("La somme des matrices Mn,p & Nn,p est telle que ="));
        accessible(control("b11"))->setText(QAccessible::Value, "7");
        QCOMPARE(control<matrices::TextField>("b11")->text(), QStringLiteral("7"));
    }

    // The window under a box looks as it did before it opened (apart from
    // the focus, which the box holds).
    void windowLooksTheSameUnderABox()
    {
        control<matrices::TextField>("a11")->setText("abc");
        form_->setFocus();
        const QImage before = form_->grab().toImage();
        QImage under;
        BoxWatch watch([&](QMessageBox*) { under = form_->grab().toImage(); });
        control<QPushButton>("Somme")->click();
        QTRY_VERIFY(watch.opened > 0);
        QVERIFY(!under.isNull());
        QCOMPARE(under, before);
    }
};

QTEST_MAIN(AssistiveInputTest)
#include "assistive_input_test.moc"
