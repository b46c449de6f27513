/*
 * Writes a pasted block into one 5x5 grid through CellAccess, once the whole block is known to fit
 * from the chosen start cell. The start index carries both the grid and the place in it: start /
 * 25 picks the grid, and the remainder gives a row and a column counted from 1. A block that does
 * not fit throws before the first write.
 */
#include "block_paste.h"

#include "failure.h"

namespace matrices {

const char* const kBlockPasteCaption = "Coller le bloc";

namespace {

std::string counted(int count, const char* singular, const char* plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

// Start 38 lies in grid 38 / 25 = 1 with remainder 13, so its row is 13 / 5 + 1 = 3 and its column
// 38 % 5 + 1 = 4.
int firstRow(int start) { return start % 25 / 5 + 1; }
int firstColumn(int start) { return start % 5 + 1; }

}  // namespace

bool blockFits(int start, const PastedBlock& block)
{
    return firstRow(start) + block.rowCount() - 1 <= 5 && firstColumn(start) + block.columnCount() - 1 <= 5;
}

void pasteBlock(CellAccess& cells, int start, const PastedBlock& block)
{
    if (!blockFits(start, block))
        throw Failure("Le bloc collé (" + counted(block.rowCount(), "ligne", "lignes") + ", "
                      + counted(block.columnCount(), "colonne", "colonnes")
                      + ") ne tient pas dans la matrice à partir de " + fieldName(start) + ".");
    const auto grid = static_cast<Grid>(start / 25);
    for (int i = 0; i < block.rowCount(); ++i)
        for (int j = 0; j < static_cast<int>(block.rows[i].size()); ++j)
            cells.setText(cellIndex(grid, firstRow(start) + i, firstColumn(start) + j), block.rows[i][j]);
}

}  // namespace matrices
