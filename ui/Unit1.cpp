#include "Unit1.h"

#include <exception>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "accessible_names.h"
#include "failure.h"
#include "float_environment.h"
#include "message_boxes.h"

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
    try {
        handler();
    } catch (const matrices::Failure& failure) {
        matrices::establishFloatEnvironment();
        showErrorBox(this, applicationTitle_, failure.message());
    } catch (const std::exception& failure) {
        matrices::establishFloatEnvironment();
        showErrorBox(this, applicationTitle_, failure.what());
    }
}

void TForm1::FormCreate() { ResetClick(); }

void TForm1::ProduitClick() { worksheet_.ProduitClick(); }
void TForm1::SommeClick() { worksheet_.SommeClick(); }
void TForm1::SoustractionClick() { worksheet_.SoustractionClick(); }
void TForm1::M_DETERMINANTClick() { worksheet_.M_DETERMINANTClick(); }
void TForm1::InverserMClick() { worksheet_.InverserMClick(); }
void TForm1::TransposerMClick() { worksheet_.TransposerMClick(); }
void TForm1::AdjointeMClick() { worksheet_.AdjointeMClick(); }
void TForm1::M_ResetClick() { worksheet_.M_ResetClick(); }
void TForm1::N_DETERMINANTClick() { worksheet_.N_DETERMINANTClick(); }
void TForm1::InverserNClick() { worksheet_.InverserNClick(); }
void TForm1::TransposerNClick() { worksheet_.TransposerNClick(); }
void TForm1::AdjointeNClick() { worksheet_.AdjointeNClick(); }
void TForm1::N_ResetClick() { worksheet_.N_ResetClick(); }
void TForm1::FinClick() { close(); }
void TForm1::ResetClick() { worksheet_.ResetClick(); }
void TForm1::copy_Res_MClick() { worksheet_.copy_Res_MClick(); }
void TForm1::copy_Res_NClick() { worksheet_.copy_Res_NClick(); }
void TForm1::CopierMNClick() { worksheet_.CopierMNClick(); }
void TForm1::CopierNMClick() { worksheet_.CopierNMClick(); }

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

// Watches the 50 input cells and the 19 buttons. A key that made a move is
// swallowed: it changes no text and reaches no other control. A button takes
// the focus from a press of the left mouse button only, so a right-click that
// opens the window's menu leaves the focus where it was.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            button->setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (button)
            return buttonKeyDown(button, key);
        bool moved = false;
        dispatch([&] { moved = EditxKeyDown(watched, key); });
        return moved;
    }
    return QWidget::eventFilter(watched, event);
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

namespace {

// The next or previous button of the same group box in the tab order,
// wrapping around inside the group box.
QWidget* buttonBeside(QPushButton* button, bool forward)
{
    QWidget* widget = button;
    do
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    while (widget->parentWidget() != button->parentWidget() || !qobject_cast<QPushButton*>(widget));
    return widget;
}

}  // namespace

bool TForm1::buttonKeyDown(QPushButton* button, int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        buttonBeside(button, true)->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        buttonBeside(button, false)->setFocus(Qt::BacktabFocusReason);
        return true;
    default:
        return false;
    }
}
