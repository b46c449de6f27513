// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_boxes.h"

#include <QMessageBox>

#include "input_lock.h"

namespace matrices {

const char* const kAboutText =
    "Calculs matriciels sur des MATRICES 5x5\n"
    "Version V1.0\n"
    "\n"
    "Produit, somme, soustraction, déterminant, inverse, transposée et adjointe "
    "de matrices carrées de réels.\n"
    "\n"
    "Logiciel libre sous licence GNU GPL version 3 ou ultérieure.\n"
    "http://www.example.org/matrices5x5";

namespace {

// Plain text, so that a quoted cell text is shown as typed, never as markup.
// Once the box is closed its window is made active again, which gives the
// focus back to the control that held it; not every platform does that
// itself.
void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    {
        const WindowInputLock lock(*parent->window());
        box.exec();
    }
    parent->activateWindow();
}

}  // namespace

void showErrorBox(QWidget* parent, const QString& applicationTitle, const std::string& boxText)
{
    showBox(parent, QMessageBox::Critical, applicationTitle, QString::fromStdString(boxText));
}

void showAboutBox(QWidget* parent, const QString& applicationTitle)
{
    showBox(parent, QMessageBox::Information, applicationTitle, QString::fromUtf8(kAboutText));
}

}  // namespace matrices
