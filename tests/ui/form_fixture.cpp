// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/worksheet/cells.h"
#include "engine/numbers/decimal_separator.h"
#include "ui/text_field/text_field.h"
#include "ui/window/window_style.h"
#include "ui/program/toolkit_french.h"
#include "ui/window/window_accessibility.h"

void FormTest::initTestCase()
{
    prepareApplication();
    if (lifetime_ == Lifetime::WholeCase)
        makeForm();
}

void FormTest::cleanupTestCase() { form_.reset(); }

void FormTest::init()
{
    if (lifetime_ == Lifetime::EachTest)
        makeForm();
}

void FormTest::cleanup()
{
    if (lifetime_ == Lifetime::EachTest)
        form_.reset();
}

void FormTest::makeForm()
{
    form_ = std::make_unique<matrices::TForm1>(kTestTitle);
    if (shown_ == Shown::Active) {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
}

SeenPopup closePopupOpenedBy(const std::function<void()>& action)
{
    SeenPopup seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        QWidget* popup = QApplication::activePopupWidget();
        // A popup is closed once the platform has made it the active window:
        // an activation still on its way when it closes would arrive for a
        // hidden window and leave the application without an active one.
        if (!popup || QGuiApplication::focusWindow() != popup->windowHandle())
            return;
        seen.shown = true;
        seen.name = popup->objectName();
        seen.items.clear();
        for (QAction* item : popup->actions())
            seen.items << item->text().section(QLatin1Char('\t'), 0, 0);
        popup->close();
    });
    poll.start();
    action();
    // A menu opens while the event that asks for it is handled, or from an
    // event that handling posts: one run by exec() has been read and closed
    // inside the action, one shown by popup() is open once those are handled;
    // one that is never closed counts as none seen.
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        return SeenPopup{};
    return seen;
}

int runEventLoop()
{
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
    stuck.start(5000);
    return QApplication::exec();
}

SeenBox closeBoxOpenedBy(const std::function<void()>& action)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || seen.shown)
            return;
        seen.shown = true;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        box->buttons().first()->click();
    });
    poll.start();
    action();
    return seen;
}

matrices::TextField* field(const QWidget& form, int index)
{
    return form.findChild<matrices::TextField*>(QString::fromStdString(matrices::fieldName(index)));
}

QStringList fieldTexts(const QWidget& form)
{
    QStringList texts;
    for (int index = 0; index < matrices::kFieldCount; ++index)
        texts.append(field(form, index)->text());
    return texts;
}

void prepareApplication()
{
    matrices::setSeparateurDecimal(U',');
    QApplication::setStyle(new matrices::WindowStyle);
    matrices::installFrenchToolkitTexts(*qApp);
    matrices::installWindowAccessibility();
}
