// SPDX-License-Identifier: GPL-3.0-or-later
#include "determinant.h"
#include "number_text.h"
#include "texts.h"
#include "worksheet.h"

namespace matrices {

namespace {

// The cofactors in row-major order, each stored before the next is formed;
// the sign goes onto the finished minor, so a zero minor at an odd position
// becomes a negative zero. An overflowing cofactor ends the loop with the
// earlier ones stored and the rest of the destination as it was.
void storeComatrix(const Matrix& a, Matrix& destination)
{
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            const Extended m = minor(a, i, j);
            destination[elementIndex(i, j)] = storeDouble((i + j) % 2 == 0 ? m : -m);
        }
    }
}

// Element (i, j) of the inverse: the reciprocal of the stored determinant
// times the cofactor of element (j, i), never the cofactor divided by the
// determinant (the two differ in the last bit for some values).
void storeInverse(double determinantValue, const Matrix& cofactors, Matrix& destination)
{
    const Extended reciprocal = 1.0L / Extended(determinantValue);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            destination[elementIndex(i, j)] = storeDouble(reciprocal * Extended(cofactors[elementIndex(j, i)]));
}

}  // namespace

// A determinant too large for a double fails at the store: the old value,
// grid R and the message line stay as they were.
void Worksheet::determinantCommand(Grid grid)
{
    LireMatrices();
    double& value = determinantOf(grid);
    value = storeDouble(determinant(matrixOf(grid)));
    Efface_Result();
    cells_.setText(kEdit1, determinantSentence(grid, value));
}

void Worksheet::comatrixCommand(Grid grid)
{
    LireMatrices();
    storeComatrix(matrixOf(grid), MatR);
    AfficherResult();
    cells_.setText(kEdit1, comatrixSentence(grid));
}

// Built from the other commands, each run whole with its own reading, display
// and sentence: a failure leaves grid R and the message line as the last
// completed stage wrote them.
void Worksheet::inverseCommand(Grid grid)
{
    LireMatrices();
    determinantCommand(grid);
    const double value = determinantOf(grid);
    if (value == 0.0) {
        ClearRes();
        cells_.setText(kEdit1, refusalSentence(grid));
        return;
    }
    comatrixCommand(grid);
    ChargerTable4();
    storeInverse(value, Table4, MatR);
    AfficherResult();
    cells_.setText(kEdit1, determinantSentence(grid, value));
}

void Worksheet::M_DETERMINANTClick() { determinantCommand(Grid::M); }
void Worksheet::N_DETERMINANTClick() { determinantCommand(Grid::N); }
void Worksheet::AdjointeMClick() { comatrixCommand(Grid::M); }
void Worksheet::AdjointeNClick() { comatrixCommand(Grid::N); }
void Worksheet::InverserMClick() { inverseCommand(Grid::M); }
void Worksheet::InverserNClick() { inverseCommand(Grid::N); }

}  // namespace matrices
