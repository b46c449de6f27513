// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "worksheet_history.h"

class QAction;
class QMenu;

namespace matrices {

// The undo and redo of the worksheet's history from the window: Ctrl+Z, and
// Ctrl+Shift+Z or Ctrl+Y, while a button holds the focus (a text field keeps
// these keys for its own typing), and the items "Annuler « CAPTION »" and
// "Rétablir « CAPTION »" of the window's menu, put above the item `before`,
// with a separator, only while there is a step to take back or again: with
// none, the menu holds its own items alone.
class HistoryControls : public QObject {
public:
    HistoryControls(WorksheetHistory& history, QMenu* menu, QAction* before, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showItems();

    WorksheetHistory& history_;
    QMenu* menu_;
    QAction* before_;
    QAction* undo_;
    QAction* redo_;
    QAction* separator_;
};

}  // namespace matrices
