// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/clipboard/block_paste.h"

#include "engine/worksheet/failure.h"
#include "engine/worksheet/texts.h"

namespace matrices {

namespace {

// The remainder by 25 drops the grid and leaves a row-major place from 0 to 24: start 32 gives 7,
// hence row 7 / 5 + 1 = 2.
int firstRow(int start) { return start % 25 / 5 + 1; }
int firstColumn(int start) { return start % 5 + 1; }

std::string tooBigText(int start, const PastedBlock& block)
{
    std::string text = blockTooBigText(block.rowCount(), block.columnCount(), start);
    // At least one flag is set inside this branch, so an unset indexLeftOut already means that the
    // header alone was left out.
    if (block.headerLeftOut || block.indexLeftOut)
        text += " "
                + (!block.indexLeftOut    ? kHeaderLeftOutText
                   : !block.headerLeftOut ? kIndexLeftOutText
                                          : kHeaderAndIndexLeftOutText);
    return text;
}

}  // namespace

bool blockFits(int start, const PastedBlock& block)
{
    // The counts cover the whole pasted text, rows and columns beyond the kept ones included, so
    // an oversized paste is refused even if its kept part would fit.
    return firstRow(start) + block.rowCount() - 1 <= 5 && firstColumn(start) + block.columnCount() - 1 <= 5;
}

void pasteBlock(CellAccess& cells, int start, const PastedBlock& block)
{
    // This check must stay ahead of the loops: a refused block then leaves the grid untouched.
    if (!blockFits(start, block))
        throw Failure(tooBigText(start, block));
    const auto grid = static_cast<Grid>(start / 25);
    // Runs over the stored rows, since rowCount() can be larger than their number.
    for (int i = 0; i < static_cast<int>(block.rows.size()); ++i)
        for (int j = 0; j < static_cast<int>(block.rows[i].size()); ++j)
            cells.setText(cellIndex(grid, firstRow(start) + i, firstColumn(start) + j), block.rows[i][j]);
}

}  // namespace matrices
