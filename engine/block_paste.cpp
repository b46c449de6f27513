#include "block_paste.h"

#include "failure.h"

namespace matrices {

const char* const kBlockPasteCaption = "Coller le bloc";

namespace {

std::string counted(int count, const char* singular, const char* plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace

void pasteBlock(CellAccess& cells, int start, const PastedBlock& block)
{
    const auto grid = static_cast<Grid>(start / 25);
    const int firstRow = start % 25 / 5 + 1;
    const int firstColumn = start % 5 + 1;
    if (firstRow + block.rowCount() - 1 > 5 || firstColumn + block.columnCount() - 1 > 5)
        throw Failure("Le bloc collé (" + counted(block.rowCount(), "ligne", "lignes") + ", "
                      + counted(block.columnCount(), "colonne", "colonnes")
                      + ") ne tient pas dans la matrice à partir de " + fieldName(start) + ".");
    for (int i = 0; i < block.rowCount(); ++i)
        for (int j = 0; j < static_cast<int>(block.rows[i].size()); ++j)
            cells.setText(cellIndex(grid, firstRow + i, firstColumn + j), block.rows[i][j]);
}

}  // namespace matrices
