// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "engine/worksheet/texts.h"
#include "engine/worksheet/worksheet.h"

namespace matrices {

// These commands move texts as they stand, never reading them as numbers and
// never touching the numeric variables, so nothing a cell holds makes them
// fail. None writes a cell it also reads.

namespace {

void transpose(CellAccess& cells, Grid source)
{
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            cells.setText(cellIndex(Grid::R, i, j), cells.text(cellIndex(source, j, i)));
}

template <Grid source, Grid destination>
void copyGrid(CellAccess& cells)
{
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            cells.setText(cellIndex(destination, i, j), cells.text(cellIndex(source, i, j)));
}

// The 25 cells of the grid in row-major order.
template <Grid grid>
void fillWithZeros(CellAccess& cells)
{
    const std::string zero = "0";
    for (int k = 0; k < 25; ++k)
        cells.setText(cellIndex(grid, 1, 1) + k, zero);
}

}  // namespace

void Worksheet::transposeCommand(Grid grid)
{
    transpose(cells_, grid);
    cells_.setText(kEdit1, transposeSentence(grid));
}

template <Grid source, Grid destination>
void Worksheet::copyCommand()
{
    copyGrid<source, destination>(cells_);
    cells_.setText(kEdit1, copySentence(source, destination));
}

// A single-grid reset writes no sentence: the message line may still
// describe an earlier result.
template <Grid grid>
void Worksheet::resetGrid()
{
    fillWithZeros<grid>(cells_);
}

void Worksheet::TransposerMClick() { transposeCommand(Grid::M); }
void Worksheet::TransposerNClick() { transposeCommand(Grid::N); }
void Worksheet::copy_Res_MClick() { copyCommand<Grid::R, Grid::M>(); }
void Worksheet::copy_Res_NClick() { copyCommand<Grid::R, Grid::N>(); }
void Worksheet::CopierMNClick() { copyCommand<Grid::M, Grid::N>(); }
void Worksheet::CopierNMClick() { copyCommand<Grid::N, Grid::M>(); }
void Worksheet::M_ResetClick() { resetGrid<Grid::M>(); }
void Worksheet::N_ResetClick() { resetGrid<Grid::N>(); }

void Worksheet::ResetClick()
{
    M_ResetClick();
    N_ResetClick();
    Efface_Result();
    cells_.setText(kEdit1, kResetSentence);
}

}  // namespace matrices
