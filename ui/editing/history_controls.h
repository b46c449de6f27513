// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>

#include "engine/history/worksheet_history.h"

class QAction;
class QMenu;

namespace matrices {

// The undo and redo of the worksheet's history from the window: Ctrl+Z, and
// Ctrl+Shift+Z or Ctrl+Y, while a button holds the focus (a text field keeps
// these keys for its own typing), and the items "Annuler « CAPTION »" and
// "Rétablir « CAPTION »" of the window's menu, put above the item `before`,
// with a separator, only while there is a step to take back or again: with
// none, the menu holds its own items alone. Undo and redo run through the
// window's dispatch, so that a failure shows in an error box.
class HistoryControls : public QObject {
public:
    using Dispatch = std::function<void(const std::function<void()>&)>;

    HistoryControls(WorksheetHistory& history, Dispatch dispatch, QMenu* menu, QAction* before, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showItems();

    void undo();
    void redo();

    WorksheetHistory& history_;
    Dispatch dispatch_;
    QMenu* menu_;
    QAction* before_;
    QAction* undo_;
    QAction* redo_;
    QAction* separator_;
};

}  // namespace matrices
