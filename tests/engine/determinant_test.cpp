// SPDX-License-Identifier: GPL-3.0-or-later
// The Laplace expansion and the two determinant commands.
#include <cmath>

#include "command_test_fixture.h"
#include "engine/numbers/determinant.h"
#include "engine/numbers/number_text.h"

namespace matrices {
namespace {

// Matrices are stored row by row, so element (r, c) stands at index 5(r - 1) + (c - 1) and the
// ones of the identity fall on 0, 6, 12, 18 and 24.
const Matrix kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};

// Row 5 is row 1 plus row 2, plus 1 in column 1: the products reach about
// 10^25, beyond what extended precision holds exactly, so the last bits of
// the determinant depend on the order of every operation.
const Matrix kNearlySingular{
    93560,  80841, 52136,  13614,  90445,   //
    32448,  18659, 97146,  95552,  87481,   //
    16266,  26436, 68878,  97365,  15107,   //
    76217,  71487, 60203,  67583,  29471,   //
    126009, 99500, 149282, 109166, 177926,  //
};

// No entry exceeds 8 in size, so a product of five stays within 32768 and every sum is exact. The
// expected value therefore does not depend on the order of evaluation, unlike that of
// kNearlySingular.
const Matrix kSmallIntegers{
    4,  4,  2,  1,  -7,  //
    -7, 4,  -8, -8, 6,   //
    -5, 7,  -7, -6, -1,  //
    8,  4,  8,  -4, 8,   //
    -1, -7, -7, 8,  -4,  //
};

// Takes the matrix by value and exchanges rows in that copy, so the shared constants stay as they
// are. Exchanging two rows changes only the sign of a determinant: -6380 becomes 6380.
Matrix withRowsExchanged(Matrix a, int r, int s)
{
    for (int c = 1; c <= 5; ++c)
        std::swap(a[elementIndex(r, c)], a[elementIndex(s, c)]);
    return a;
}

struct DeterminantCase {
    const char* name;
    Matrix matrix;
    double expected;
};

// Compares bit patterns after the store to double, because a comparison of values would let a
// negative zero pass for the 0.0 of the two equal rows.
TEST(DeterminantExpansion, StoresTheValueOfTheFixedEvaluationOrder)
{
    const DeterminantCase cases[] = {
        {"identity", kIdentity, 1.0},
        {"upper triangular, diagonal 1 to 5",
         {1, 7, -3, 2, 9,  //
          0, 2, 5, -8, 1,  //
          0, 0, 3, 4, -6,  //
          0, 0, 0, 4, 2,   //
          0, 0, 0, 0, 5},
         120.0},
        {"rows 2 and 4 equal",
         {3, 1, 4, 1, 5,  //
          9, 2, 6, 5, 3,  //
          5, 8, 9, 7, 9,  //
          9, 2, 6, 5, 3,  //
          2, 3, 8, 4, 6},
         0.0},
        {"small integers", kSmallIntegers, -6380.0},
        {"small integers, rows 1 and 4 exchanged", withRowsExchanged(kSmallIntegers, 1, 4), 6380.0},
        // The exact value is -280889367349945914; an expansion along the first
        // column, a right-to-left accumulation or double precision would each
        // store another double.
        {"nearly singular integers", kNearlySingular, -280889367350345728.0},
    };
    for (const DeterminantCase& c : cases)
        EXPECT_EQ(bits(storeDouble(determinant(c.matrix))), bits(c.expected)) << c.name;
}

// Row 1 alternates -1 and 1 over all-zero rows: the terms are -0, +0, -0,
// +0, -0, and only an accumulation that starts from the first term keeps
// the negative zero (0 + -0 would give +0).
TEST(DeterminantExpansion, AccumulatesFromTheFirstTermKeepingANegativeZero)
{
    // The empty braces set all 25 elements to +0, and the loop then overwrites row 1 alone.
    Matrix a{};
    for (int c = 0; c < 5; ++c)
        a[c] = c % 2 == 0 ? -1.0 : 1.0;
    const double value = storeDouble(determinant(a));
    // This check holds for either zero, since -0 equals +0, so the sign needs the separate test
    // that follows.
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(DeterminantExpansion, MinorLeavesOutTheRowAndTheColumnOfItsElement)
{
    // Without row 1 and column 3 the remaining 4 by 4 determinant is 1164. The sign at (1, 3) is
    // positive anyway, so this case checks only which elements are kept.
    EXPECT_EQ(minor(kSmallIntegers, 1, 3), Extended(1164));
    Matrix a = kIdentity;
    a[1] = 3;  // element (1, 2)
    // Without row 2 and column 1, the 3 heads a diagonal of ones. The result is 3 and not -3, so
    // minor() leaves the alternating sign to its caller.
    EXPECT_EQ(minor(a, 2, 1), Extended(3));
    // Here the 3 itself is left out, and what remains of row 2 is all zeros.
    EXPECT_EQ(minor(a, 1, 2), Extended(0));
}

class DeterminantCommandTest : public CommandTest {};

TEST_F(DeterminantCommandTest, AfterStartUpTheDeterminantIsZeroAndGridRIsEmptied)
{
    // Grid R gets visible texts first, as otherwise the check for empty cells would pass even if
    // the command never touched them.
    for (int k = 0; k < 25; ++k)
        cells.setText(cellIndex(Grid::R, 1, 1) + k, "shown");
    sheet.M_DETERMINANTClick();
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : 0");
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(cells.text(cellIndex(Grid::R, 1, 1) + k), "") << k;
}

TEST_F(DeterminantCommandTest, EachCommandStoresItsOwnDeterminantOnly)
{
    // The 9 lies above the diagonal, so the determinant stays 1·2·3·4·5 = 120, while MatM[4] can
    // show that the cell was read.
    setDiagonal(Grid::M, {"1", "2", "3", "4", "5"});
    set(Grid::M, 1, 5, "9");
    setDiagonal(Grid::N, {"2", "2", "2", "2", "2"});
    // Must come before the copies of MatR and Table4 below, which keep the filled values for the
    // final comparison.
    fillNumericVariables();
    const Matrix matR = sheet.MatR;
    const Matrix table4 = sheet.Table4;

    sheet.M_DETERMINANTClick();
    EXPECT_EQ(sheet.DetM, 120.0);
    // DetN still holds the 600 of fillNumericVariables(), so the command for M did not write it.
    EXPECT_EQ(sheet.DetN, 600.0);
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : 120");
    // Both grids are read into their variables even though only M is computed: index 4 is element
    // (1, 5) of M, and index 24 is element (5, 5) of N.
    EXPECT_EQ(sheet.MatM[4], 9.0);
    EXPECT_EQ(sheet.MatN[24], 2.0);

    sheet.N_DETERMINANTClick();
    // The diagonal of five twos gives 2^5 = 32, and DetM must keep the 120 of the first command.
    EXPECT_EQ(sheet.DetN, 32.0);
    EXPECT_EQ(sheet.DetM, 120.0);
    EXPECT_EQ(message(), "Le déterminant |N| de Nn,p a pour valeur : 32");
    EXPECT_EQ(sheet.MatR, matR);
    EXPECT_EQ(sheet.Table4, table4);
}

TEST_F(DeterminantCommandTest, TheSentenceShowsTheStoredDoubleInFifteenDigits)
{
    GridTexts texts;
    // The cast to an integer gives texts such as "93560". std::to_string on the double would add a
    // point and six decimals, which do not suit the comma set as separator.
    for (int k = 0; k < 25; ++k)
        texts[k] = std::to_string(static_cast<long long>(kNearlySingular[k]));
    setGrid(Grid::M, texts);
    sheet.M_DETERMINANTClick();
    // The stored double has 18 digits, 280889367350345728. The sentence rounds them to 15, so
    // ...345728 is shown as ...346 with the exponent 17.
    EXPECT_EQ(bits(sheet.DetM), bits(-280889367350345728.0));
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : -2,80889367350346E17");
}

TEST_F(DeterminantCommandTest, OverflowAtTheStoreKeepsTheDeterminantGridAndMessage)
{
    // The product 1E500 fits the extended range but not that of a double, which ends near 1.8E308,
    // so the failure comes only when the result is stored.
    setDiagonal(Grid::M, {"1E100", "1E100", "1E100", "1E100", "1E100"});
    set(Grid::R, 3, 3, "shown");
    sheet.DetM = 7.0;
    // Taken after the last change to the cells, so that the comparison at the end covers every
    // field, the message line included.
    const AllTexts before = allTexts();

    EXPECT_EQ(failureOf(&Worksheet::M_DETERMINANTClick), errorBoxText(kOverflowText));
    EXPECT_EQ(sheet.DetM, 7.0);
    EXPECT_EQ(allTexts(), before);
}

TEST_F(DeterminantCommandTest, ADeterminantBelowTheDoubleRangeIsStoredAsZero)
{
    // The product 1E-500 is not zero in extended precision but lies far below the smallest double,
    // about 4.9E-324. Starting DetN at 7 shows that the zero was really written.
    setDiagonal(Grid::N, {"1E-100", "1E-100", "1E-100", "1E-100", "1E-100"});
    sheet.DetN = 7.0;
    sheet.N_DETERMINANTClick();
    EXPECT_EQ(bits(sheet.DetN), bits(0.0));
    EXPECT_EQ(message(), "Le déterminant |N| de Nn,p a pour valeur : 0");
}

// All 50 cells are read, so the determinant of N fails on grid M too.
TEST_F(DeterminantCommandTest, AnInvalidCellOfTheOtherGridEndsTheCommandBeforeAnything)
{
    set(Grid::M, 1, 1, "abc");
    set(Grid::R, 1, 1, "shown");
    // A value that the command would replace if it got as far as storing a result.
    sheet.DetN = 7.0;
    const AllTexts before = allTexts();

    EXPECT_EQ(failureOf(&Worksheet::N_DETERMINANTClick), "'abc' n'est pas une valeur en virgule flottante correcte.");
    EXPECT_EQ(sheet.DetN, 7.0);
    EXPECT_EQ(allTexts(), before);
}

}  // namespace
}  // namespace matrices
