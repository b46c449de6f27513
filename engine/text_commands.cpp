#include "worksheet.h"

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

void copyGrid(CellAccess& cells, Grid source, Grid destination)
{
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            cells.setText(cellIndex(destination, i, j), cells.text(cellIndex(source, i, j)));
}

void fillWithZeros(CellAccess& cells, Grid grid)
{
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            cells.setText(cellIndex(grid, i, j), "0");
}

}  // namespace

void Worksheet::TransposerMClick()
{
    transpose(cells_, Grid::M);
    cells_.setText(kEdit1, "La transposée de la matrice Mn,p est :");
}

void Worksheet::TransposerNClick()
{
    transpose(cells_, Grid::N);
    cells_.setText(kEdit1, "La transposée de la matrice Nn,p est :");
}

void Worksheet::copy_Res_MClick()
{
    copyGrid(cells_, Grid::R, Grid::M);
    cells_.setText(kEdit1, "Recopie de \"Résultats\" vers Mn,p effectuée.");
}

void Worksheet::copy_Res_NClick()
{
    copyGrid(cells_, Grid::R, Grid::N);
    cells_.setText(kEdit1, "Recopie de \"Résultats\" vers Nn,p effectuée.");
}

void Worksheet::CopierMNClick()
{
    copyGrid(cells_, Grid::M, Grid::N);
    cells_.setText(kEdit1, "La recopie de Mn,p vers Nn,p est effectuée.");
}

void Worksheet::CopierNMClick()
{
    copyGrid(cells_, Grid::N, Grid::M);
    cells_.setText(kEdit1, "La recopie de Nn,p vers Mn,p est effectuée.");
}

// The single-grid resets write no sentence: the message line may still
// describe an earlier result.
void Worksheet::M_ResetClick() { fillWithZeros(cells_, Grid::M); }

void Worksheet::N_ResetClick() { fillWithZeros(cells_, Grid::N); }

void Worksheet::ResetClick()
{
    M_ResetClick();
    N_ResetClick();
    Efface_Result();
    cells_.setText(kEdit1, "Remplir les champs des matrices Mn,p et Nn,p :");
}

}  // namespace matrices
