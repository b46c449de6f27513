// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QClipboard>
#include <QObject>

#include "engine/worksheet/cells.h"
#include "engine/clipboard/grid_writing.h"
#include "engine/clipboard/pasted_block.h"
#include "engine/worksheet/worksheet.h"
#include "engine/history/worksheet_history.h"

class QDropEvent;
class QMenu;
class QPoint;

namespace matrices {

class TextField;

// Watches the 76 fields. A text of several values pasted into a cell of grid
// M or N (Ctrl+V, Shift+Insert, the editing menu's "Coller", the middle
// button) fills the grid from that cell as one step of the history, and a
// text that looks like a matrix in no form shows why nothing was pasted; a
// single line, there and in every other field, pastes or drops without the
// line ends around it; any other text pastes as the field itself does. Ctrl+Shift+C
// in a cell copies its whole grid, and the cell's editing menu gains
// "Copier la matrice" and "Copier la matrice comme", and in grid R, while it
// shows the values of the last command, "Copier les valeurs exactes comme".
// A grid copied so and
// pasted back gives its texts exactly, blanks around them included.
class GridClipboard : public QObject {
public:
    // Runs a step as the window runs a handler: a failure leaving it is shown
    // in an error box.
    using Dispatch = std::function<void(const std::function<void()>&)>;

    GridClipboard(CellAccess& cells, const Worksheet& sheet, WorksheetHistory& history, Dispatch dispatch,
                  QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells whether the clipboard held a block, or could not be read for
    // lack of memory; the field pastes anything else itself.
    bool pasteAsBlock(TextField* cell, QClipboard::Mode mode);
    void pasteBlockStep(int start, const PastedBlock& block);
    // Tells whether the clipboard held a single line with line ends around
    // it, which it then inserts without them.
    bool pasteLine(TextField* field, QClipboard::Mode mode);
    // The same for a dropped text, inserted where it was dropped.
    bool dropLine(TextField* field, QDropEvent* drop);
    // One of the two above, as the field asks.
    bool pasteInto(TextField* field, QClipboard::Mode mode);
    void paste(TextField* field, QClipboard::Mode mode);
    // The cell texts as they stand (text and HTML table), or the grid read as
    // numbers in a notation; a cell that is no number copies nothing.
    void copyGrid(Grid grid, std::optional<Notation> notation);
    // The values behind grid R's texts, at full precision.
    void copyResults(Notation notation);
    void addGridCopies(QMenu* menu, Grid grid);
    void showEditingMenu(TextField* cell, const QPoint& position);

    CellAccess& cells_;
    const Worksheet& sheet_;
    WorksheetHistory& history_;
    Dispatch dispatch_;
};

}  // namespace matrices
