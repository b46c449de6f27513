// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QClipboard>
#include <QObject>

#include "cells.h"
#include "grid_writing.h"
#include "worksheet_history.h"

class QPoint;

namespace matrices {

class TextField;

// Watches the 75 cells. A text of several values pasted into a cell of grid M
// or N (Ctrl+V, Shift+Insert, the editing menu's "Coller", the middle button)
// fills the grid from that cell as one step of the history; any other text,
// and every paste into grid R, pastes as the field itself does. Ctrl+Shift+C
// in a cell copies its whole grid, and the cell's editing menu gains
// "Copier la matrice" and "Copier la matrice comme". A grid copied so and
// pasted back gives its texts exactly, blanks around them included.
class GridClipboard : public QObject {
public:
    // Runs a step as the window runs a handler: a failure leaving it is shown
    // in an error box.
    using Dispatch = std::function<void(const std::function<void()>&)>;

    GridClipboard(CellAccess& cells, WorksheetHistory& history, Dispatch dispatch,
                  QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells whether the clipboard held a block, or could not be read for
    // lack of memory; the field pastes anything else itself.
    bool pasteAsBlock(TextField* cell, QClipboard::Mode mode);
    void paste(TextField* cell, QClipboard::Mode mode);
    // The cell texts as they stand (text and HTML table), or the grid read as
    // numbers in a notation; a cell that is no number copies nothing.
    void copyGrid(Grid grid, std::optional<Notation> notation);
    void showEditingMenu(TextField* cell, const QPoint& position);

    CellAccess& cells_;
    WorksheetHistory& history_;
    Dispatch dispatch_;
};

}  // namespace matrices
