// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/determinant.h"
#include "engine/numbers/number_text.h"
#include "engine/worksheet/texts.h"
#include "engine/worksheet/worksheet.h"

namespace matrices {

namespace {

// The cofactors in row-major order, each stored before the next is formed;
// the sign goes onto the finished minor, so a zero minor at an odd position
// becomes a negative zero. An overflowing cofactor ends the loop with the
// earlier ones stored and the rest of the destination as it was. The 25
// minors share their 2x2, 3x3 and 4x4 sub-determinants through the table.
void storeComatrix(SubDeterminants& subDeterminants, Matrix& destination)
{
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            const Extended m = subDeterminants.of(without(kAllFive, i), without(kAllFive, j));
            destination[elementIndex(i, j)] = storeDouble((i + j) % 2 == 0 ? m : -m);
        }
    }
}

// Element (i, j) of the inverse: the reciprocal of the stored determinant
// times the cofactor of element (j, i), never the cofactor divided by the
// determinant (the two differ in the last bit for some values).
void storeInverse(double determinantValue, const Matrix& cofactors, Matrix& destination)
{
    const Extended reciprocal = Extended(1) / Extended(determinantValue);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            destination[elementIndex(i, j)] = storeDouble(reciprocal * Extended(cofactors[elementIndex(j, i)]));
}

}  // namespace

void Worksheet::determinantCommand(Grid grid)
{
    LireMatrices();
    SubDeterminants subDeterminants(matrixOf(grid));
    SentenceText sentence;
    determinantStage(grid, subDeterminants, sentence);
}

void Worksheet::comatrixCommand(Grid grid)
{
    LireMatrices();
    SubDeterminants subDeterminants(matrixOf(grid));
    comatrixStage(grid, subDeterminants);
}

// Built from the determinant and the comatrix commands, each stage showing
// its own display and sentence: a failure leaves grid R and the message line
// as the last completed stage wrote them. The stages work on the one reading
// of the cells made before them: reading is idempotent and nothing changes
// the cells between the stages, so reading again would store the same 50
// values and could not fail where the first reading did not. The minors of
// row 1 that the determinant expands into are cofactors of the comatrix too,
// so both stages take them from one table.
void Worksheet::inverseCommand(Grid grid)
{
    LireMatrices();
    SubDeterminants subDeterminants(matrixOf(grid));
    SentenceText sentence;
    const std::string_view determinantText = determinantStage(grid, subDeterminants, sentence);
    const double value = determinantOf(grid);
    if (value == 0.0) {
        ClearRes();
        cells_.setText(kEdit1, refusalSentence(grid));
        return;
    }
    comatrixStage(grid, subDeterminants);
    ChargerTable4();
    storeInverse(value, Table4, MatR);
    AfficherResult();
    cells_.setText(kEdit1, determinantText);
}

// A determinant too large for a double fails at the store: the old value,
// grid R and the message line stay as they were.
std::string_view Worksheet::determinantStage(Grid grid, SubDeterminants& subDeterminants, SentenceText& sentence)
{
    double& value = determinantOf(grid);
    value = storeDouble(subDeterminants.of(kAllFive, kAllFive));
    Efface_Result();
    const std::string_view text = determinantSentence(grid, value, sentence);
    cells_.setText(kEdit1, text);
    return text;
}

void Worksheet::comatrixStage(Grid grid, SubDeterminants& subDeterminants)
{
    storeComatrix(subDeterminants, MatR);
    AfficherResult();
    cells_.setText(kEdit1, comatrixSentence(grid));
}

void Worksheet::M_DETERMINANTClick() { determinantCommand(Grid::M); }
void Worksheet::N_DETERMINANTClick() { determinantCommand(Grid::N); }
void Worksheet::AdjointeMClick() { comatrixCommand(Grid::M); }
void Worksheet::AdjointeNClick() { comatrixCommand(Grid::N); }
void Worksheet::InverserMClick() { inverseCommand(Grid::M); }
void Worksheet::InverserNClick() { inverseCommand(Grid::N); }

}  // namespace matrices
