// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/window/Unit1.h"

namespace matrices {
class TextField;
}
class QWidget;

// A widget test of the window derives from this class: the window is made
// as the program makes it, one for each test function or one for the whole
// test case, and shown and active or not shown at all. A test that does more
// in one of these steps declares it and calls this class's step first.
class FormTest : public QObject {
    Q_OBJECT

protected:
    enum class Shown { Active, No };
    enum class Lifetime { EachTest, WholeCase };

    explicit FormTest(Shown shown = Shown::Active, Lifetime lifetime = Lifetime::EachTest)
        : shown_(shown), lifetime_(lifetime)
    {
    }

    std::unique_ptr<matrices::TForm1> form_;

protected slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    void makeForm();

    const Shown shown_;
    const Lifetime lifetime_;
};

// What a message box showed while it was open.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QList<QMessageBox::StandardButton> buttons;
};

// Runs the action; the first modal box it opens is read and closed with its
// first button, so the action never blocks. Any other modal window is closed
// as well and reported as not a message box.
SeenBox closeBoxOpenedBy(const std::function<void()>& action);

// What a popup menu showed while it was open: its name and its items' texts
// (without the shortcut keys after a tab).
struct SeenPopup {
    bool shown = false;
    QString name;
    QStringList items;
};

// Runs the action; every popup menu it opens is read and closed as soon as it
// is the active window. Gives what the last one showed; nothing when the
// action and the events it posted opened none.
SeenPopup closePopupOpenedBy(const std::function<void()>& action);

// Runs the application's event loop, as the program does after showing its
// window, until something ends it; gives its exit status, or 1 when it has
// not ended after five seconds.
int runEventLoop();

// The 76 texts in the worksheet's order: a11..a55, b11..b55, R11..R55, Edit1.
QStringList fieldTexts(const QWidget& form);
matrices::TextField* field(const QWidget& form, int index);

// The application-wide set-up the program does before it creates its window.
void prepareApplication();

inline const QString kTestTitle = QStringLiteral("Matrices");
