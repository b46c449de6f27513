// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/worksheet.h"

#include "engine/numbers/number_text.h"

namespace matrices {

namespace {

constexpr int kCells = 25;

int firstCell(Grid grid) { return cellIndex(grid, 1, 1); }

}  // namespace

// Grid M then grid N, cell by cell in row-major order; each value is stored
// before the next cell is read, so a failure leaves the earlier ones new and
// the failing one and all later ones as they were.
void Worksheet::LireMatrices()
{
    for (int k = 0; k < kCells; ++k)
        MatM[k] = storeDouble(LireNombre(cells_.text(firstCell(Grid::M) + k)));
    for (int k = 0; k < kCells; ++k)
        MatN[k] = storeDouble(LireNombre(cells_.text(firstCell(Grid::N) + k)));
}

void Worksheet::AfficherResult()
{
    NumberText room;
    for (int k = 0; k < kCells; ++k)
        cells_.setText(firstCell(Grid::R) + k, EcrireNombre(MatR[k], room));
}

// The thousandths are only shown: MatR keeps the full values. A rounding that
// fails leaves the cells before it rewritten and the others as they were.
void Worksheet::AfficherResult_Produit()
{
    NumberText room;
    for (int k = 0; k < kCells; ++k)
        cells_.setText(firstCell(Grid::R) + k, EcrireNombre(ArrondirMillieme(MatR[k]), room));
}

void Worksheet::ClearRes()
{
    for (int k = 0; k < kCells; ++k)
        cells_.setText(firstCell(Grid::R) + k, "0");
}

void Worksheet::Efface_Result()
{
    for (int k = 0; k < kCells; ++k)
        cells_.setText(firstCell(Grid::R) + k, "");
}

void Worksheet::ChargerTable4() { Table4 = MatR; }

}  // namespace matrices
