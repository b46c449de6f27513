// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/Unit1.h"

#include <new>
#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "ui/window/accessible_names.h"
#include "engine/numbers/float_environment.h"
#include "window_table/form1_controls.h"
#include "ui/window/message_boxes.h"
#include "engine/worksheet/run_command.h"
#include "ui/text_field/text_field.h"
#include "engine/worksheet/texts.h"
#include "ui/window/window_table_qt.h"
#include "ui/program/worksheet_recovery.h"

namespace matrices {

TForm1::TForm1(const QString& applicationTitle)
    : applicationTitle_(applicationTitle), cells_(fields_), worksheet_(cells_)
{
    setObjectName(QStringLiteral("Form1"));
    createControls();
    setAccessibleNames(*this);
    dispatch([this] { FormCreate(); });
    // The first tab stop takes the focus when the window first becomes
    // active, its text selected so that typing replaces it.
    fields_[0]->setFocus();
    fields_[0]->selectAll();
}

void TForm1::dispatch(const std::function<void()>& handler)
{
    // While a box is open the window takes no input, whatever brings it.
    if (QApplication::activeModalWidget())
        return;
    const auto boxText = runStep(handler);
    worksheetChanged();
    if (boxText)
        showFailure(*boxText);
}

void TForm1::dispatchWhole(const std::function<void()>& handler)
{
    dispatch([&] {
        cells_.keepWrites();
        try {
            handler();
        } catch (...) {
            cells_.dropKeptWrites();
            throw;
        }
        cells_.applyKeptWrites();
    });
}

void TForm1::showOutOfMemory()
{
    establishFloatEnvironment();
    showFailure(kOutOfMemoryText);
}

void TForm1::runButton(const ButtonControl& control)
{
    if (QApplication::activeModalWidget())
        return;
    const Command* command = commandOf(control);
    if (!command) {
        dispatch([this] { FinClick(); });
        return;
    }
    // The history keeps the state the command starts from; without the
    // memory for that, the command does not run.
    std::optional<std::string> boxText = runStep([&] { history_.record(std::string(command->caption)); });
    if (!boxText) {
        // Each field is written once, with what the command leaves in it.
        cells_.keepWrites();
        boxText = runCommand(worksheet_, *command);
        if (auto applyFailure = runStep([this] { cells_.applyKeptWrites(); }))
            boxText = std::move(applyFailure);
    }
    worksheetChanged();
    if (boxText)
        showFailure(*boxText);
    else if (cells_.messageWritten())
        announcer_.announce(fields_[kEdit1]->text());
}

void TForm1::showFailure(const std::string& boxText)
{
    try {
        showErrorBox(this, applicationTitle_, boxText);
    } catch (const std::bad_alloc&) {
        showErrorBox(this, applicationTitle_, kOutOfMemoryText);
    }
}

void TForm1::keepForRecovery(const QString& folder)
{
    recovery_ = new WorksheetRecovery(folder, cells_, worksheet_, this);
    if (const std::optional<WorksheetState> left = recovery_->left()) {
        if (offerRecovery(this, applicationTitle_)) {
            dispatchWhole([&] { restoreState(*left, cells_, worksheet_); });
            fields_[0]->selectAll();
        } else {
            recovery_->forget();
        }
    }
    for (TextField* field : fields_)
        connect(field, &TextField::textChanged, recovery_, &WorksheetRecovery::changed);
    recovery_->changed();
}

void TForm1::worksheetChanged()
{
    if (recovery_)
        recovery_->changed();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (recovery_)
        recovery_->end();
    QWidget::closeEvent(event);
}

void TForm1::FormCreate() { worksheet_.ResetClick(); }

void TForm1::FinClick() { close(); }

void TForm1::proposde1Click() { showAboutBox(this, applicationTitle_); }

// Reached by a right-click on the background, a label, a group box or a
// button; a text field shows its own editing menu instead.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->exec(event->globalPos());
}

// The window's own binding sees only keys that reach it while no control
// holds the focus, never a key a control has passed on.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    bool moved = false;
    if (!focusWidget())
        dispatch([&] { moved = EditxKeyDown(this, event->key()); });
    if (!moved)
        QWidget::keyPressEvent(event);
}

// A key that made a move is swallowed: it changes no text and reaches no
// other control.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool moved = false;
    dispatch([&] { moved = EditxKeyDown(watched, key); });
    return moved;
}

bool TForm1::EditxKeyDown(QObject* Sender, int Key)
{
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetFocusNextEdit(Sender);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetFocusPreviousEdit(Sender);
        return true;
    default:
        return false;
    }
}

// The focus moves as Tab moves it: to the next tab stop of the window, past
// the end back to the first, and a text field so reached has its whole text
// selected. Only then are the result cells and the message line blanked, so
// a move onto one of them leaves it focused and empty.
void TForm1::SetFocusNextEdit(QObject*)
{
    focusNextPrevChild(true);
    worksheet_.Efface_Result();
    cells_.clearMessage();
}

void TForm1::SetFocusPreviousEdit(QObject*)
{
    focusNextPrevChild(false);
    worksheet_.Efface_Result();
    cells_.clearMessage();
}

}  // namespace matrices
