// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace matrices {
class TextField;
}
class QWidget;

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
