// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/history_controls.h"

#include <optional>
#include <string>
#include <utility>

#include <QKeyEvent>
#include <QMenu>

#include "window_table/window_texts.h"

namespace matrices {

namespace {

// Undo and redo reach the history by two routes that meet in undo() and redo(): key presses seen
// by the event filter, and the two menu actions. Both then run inside the dispatch. The menu side
// keeps no record of the history, as showItems() asks for the captions afresh at each opening.
enum class HistoryKey { None, Undo, Redo };

HistoryKey historyKey(const QKeyEvent* key)
{
    // The comparisons below are exact, so the keypad flag is dropped first, while an extra Alt
    // still gives None.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Z && modifiers == Qt::ControlModifier)
        return HistoryKey::Undo;
    if ((key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key->key() == Qt::Key_Y && modifiers == Qt::ControlModifier))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

// An item's text: the verb and the step's caption in French quotation marks;
// an ampersand of the caption shows as itself.
QString itemText(const char* verb, const std::string& caption)
{
    return QString::fromUtf8(verb) + QString::fromUtf8(kStepCaptionOpening)
           + QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"))
           + QString::fromUtf8(kStepCaptionClosing);
}

}  // namespace

HistoryControls::HistoryControls(WorksheetHistory& history, Dispatch dispatch, QMenu* menu, QAction* before,
                                 QObject* parent)
    : QObject(parent), history_(history), dispatch_(std::move(dispatch)), menu_(menu), before_(before), undo_(new QAction(this)),
      redo_(new QAction(this)), separator_(new QAction(this))
{
    undo_->setObjectName(QStringLiteral("Annuler"));
    redo_->setObjectName(QStringLiteral("Retablir"));
    separator_->setSeparator(true);
    connect(undo_, &QAction::triggered, this, &HistoryControls::undo);
    connect(redo_, &QAction::triggered, this, &HistoryControls::redo);
    connect(menu, &QMenu::aboutToShow, this, &HistoryControls::showItems);
}

// A recognised key is consumed whatever the history holds; the rest goes on to the watched widget.
bool HistoryControls::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (historyKey(static_cast<QKeyEvent*>(event))) {
    case HistoryKey::Undo: undo(); return true;
    case HistoryKey::Redo: redo(); return true;
    case HistoryKey::None: return false;
    }
    return false;
}

void HistoryControls::undo()
{
    dispatch_([this] { history_.undo(); });
}

void HistoryControls::redo()
{
    dispatch_([this] { history_.redo(); });
}

void HistoryControls::showItems()
{
    // The actions belong to this object, so removal only detaches them. Without it, an item whose
    // step is gone would stay from the last opening.
    for (QAction* item : {undo_, redo_, separator_})
        menu_->removeAction(item);
    QList<QAction*> items;
    if (const std::optional<std::string> caption = history_.undoCaption()) {
        undo_->setText(itemText(kUndoVerb, *caption));
        items << undo_;
    }
    if (const std::optional<std::string> caption = history_.redoCaption()) {
        redo_->setText(itemText(kRedoVerb, *caption));
        items << redo_;
    }
    // With both steps present the menu reads undo, redo, separator, then before_; with neither,
    // the separator stays out too.
    if (!items.empty())
        menu_->insertActions(before_, items << separator_);
}

}  // namespace matrices
