// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/message_boxes.h"

#include <QMessageBox>

#include "ui/window/input_lock.h"
#include "ui/window/message_view.h"
#include "ui/window/visible_invisibles.h"

namespace matrices {

namespace {

// Plain text, so that a quoted cell text is shown as typed, never as markup.
// While the box is open the window is held against every input. Once the
// box is closed its window is made active again, which gives the focus back
// to the control that held it; not every platform does that itself.
void showBox(QWidget* parent, QMessageBox& box)
{
    {
        const WindowInputLock lock(*parent->window(), box);
        box.exec();
    }
    parent->activateWindow();
}

}  // namespace

void showErrorBox(QWidget* parent, const QString& applicationTitle, const std::string& boxText)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(boxText));
    showWholeText(box, shownErrorText(withVisibleInvisibles(boxText)));
    showBox(parent, box);
}

void showAboutBox(QWidget* parent, const QString& applicationTitle)
{
    QMessageBox box(QMessageBox::Information, applicationTitle, QString::fromUtf8(kAboutText), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    showBox(parent, box);
}

}  // namespace matrices
