// SPDX-License-Identifier: GPL-3.0-or-later
// The shared procedures and the sum, difference and product commands, run on a
// plain store of texts.
#include <cmath>

#include "command_test_fixture.h"

namespace matrices {
namespace {

// Tests put texts into the grids, run one command, then look separately at the double arrays, the
// texts shown in grid R and the message line. The tests rely on cells they don't set holding "0"
// and on the message starting as "avant". Together they fix the order of a command: read M, read
// N, compute MatR, show R, then write the sentence. A failure at one stage leaves the later stages
// untouched.
class WorksheetTest : public CommandTest {
protected:
    std::string result(int i, int j) const { return text(Grid::R, i, j); }
    void setIdentity(Grid grid) { setDiagonal(grid, {"1", "1", "1", "1", "1"}); }
};

TEST_F(WorksheetTest, ReadingStopsAtTheFirstInvalidCellAndKeepsWhatWasStored)
{
    // A value no cell holds, so an element still at 7 at the end was not written by the reading.
    sheet.MatN.fill(7.0);
    // Field numbers run on within a grid, row by row, so k = 24 is b55.
    for (int k = 0; k < 25; ++k)
        cells.setText(cellIndex(Grid::N, 1, 1) + k, "2");
    set(Grid::M, 1, 1, "3");
    set(Grid::N, 5, 5, "x");
    set(Grid::R, 1, 1, "shown");

    EXPECT_EQ(failureOf(&Worksheet::SommeClick), "'x' n'est pas une valeur en virgule flottante correcte.");
    EXPECT_EQ(sheet.MatM[0], 3.0);
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(sheet.MatN[k], 2.0) << k;
    EXPECT_EQ(sheet.MatN[24], 7.0);
    EXPECT_EQ(result(1, 1), "shown");
    EXPECT_EQ(message(), "avant");
}

TEST_F(WorksheetTest, FirstInvalidCellInReadingOrderWins)
{
    set(Grid::M, 5, 5, "a55 text");
    set(Grid::N, 1, 1, "b11 text");
    // Both cells are invalid; a55 is named because the whole of M is read before N begins.
    EXPECT_EQ(failureOf(&Worksheet::ProduitClick),
              "'a55 text' n'est pas une valeur en virgule flottante correcte.");
}

TEST_F(WorksheetTest, ValueBeyondTheDoubleRangeIsAnOverflowAtItsCell)
{
    // The 5 marks elements the reading did not reach: a11 is stored, a12 fails and MatM[1] keeps
    // its 5.
    sheet.MatM.fill(5.0);
    set(Grid::M, 1, 1, "1");
    set(Grid::M, 1, 2, "1E400");
    EXPECT_EQ(failureOf(&Worksheet::SoustractionClick), errorBoxText(kOverflowText));
    EXPECT_EQ(sheet.MatM[0], 1.0);
    EXPECT_EQ(sheet.MatM[1], 5.0);
}

TEST_F(WorksheetTest, SumRoundsOnceToExtendedAndOnceToDouble)
{
    // 1 + (2^-53 + 2^-105): the extended sum is the tie 1 + 2^-53, which the
    // store rounds to even, 1; a double addition would give 1 + 2^-52.
    set(Grid::M, 1, 1, "1");
    set(Grid::N, 1, 1, "1,110223024625156786942664549657E-16");
    sheet.SommeClick();
    // Checks the input first: this sum fits the 53 bits of a double exactly, so the tie described
    // above does arise.
    EXPECT_EQ(bits(sheet.MatN[0]), bits(std::ldexp(1.0, -53) + std::ldexp(1.0, -105)));
    EXPECT_EQ(bits(sheet.MatR[0]), bits(1.0));
    EXPECT_EQ(message(), "La somme des matrices Mn,p & Nn,p est telle que =");
}

TEST_F(WorksheetTest, DifferenceIsMMinusN)
{
    set(Grid::N, 1, 1, "1");
    set(Grid::M, 2, 3, "2,5");
    sheet.SoustractionClick();
    EXPECT_EQ(result(1, 1), "-1");
    EXPECT_EQ(result(2, 3), "2,5");
    EXPECT_EQ(result(5, 5), "0");
    EXPECT_EQ(message(), "La soustraction Mn,p - Nn,p des matrices est telle que =");
}

TEST_F(WorksheetTest, SumOverflowStopsAtTheElementAndShowsNothing)
{
    sheet.MatR.fill(9.0);
    set(Grid::M, 1, 1, "2");
    set(Grid::M, 1, 2, "1E308");
    set(Grid::N, 1, 2, "1E308");
    set(Grid::R, 1, 1, "old");
    // 1E308 + 1E308 = 2E308 is above the largest double, about 1.8E308. R11 = 2 + 0 is already in
    // MatR, R12 keeps the 9, and no text of R changes.
    EXPECT_EQ(failureOf(&Worksheet::SommeClick), errorBoxText(kOverflowText));
    EXPECT_EQ(sheet.MatR[0], 2.0);
    EXPECT_EQ(sheet.MatR[1], 9.0);
    EXPECT_EQ(result(1, 1), "old");
    EXPECT_EQ(message(), "avant");
}

TEST_F(WorksheetTest, ProductIsRowOfMTimesColumnOfN)
{
    set(Grid::M, 1, 2, "1");
    set(Grid::N, 2, 1, "1");
    // The only term that is not zero is a12 * b21, which lands in R11. With the factors swapped it
    // would land in R22, hence the check of that cell.
    sheet.ProduitClick();
    EXPECT_EQ(result(1, 1), "1");
    EXPECT_EQ(result(2, 2), "0");
    EXPECT_EQ(message(), "Le produit des matrices Mn,p & Nn,p est tel que :");
}

TEST_F(WorksheetTest, ProductAccumulatesFromTheFirstTermInOrder)
{
    // 1 + 10^20 is 10^20 in extended before -10^20 is added.
    set(Grid::M, 1, 1, "1");
    set(Grid::M, 1, 2, "1E20");
    set(Grid::M, 1, 3, "-1E20");
    for (int k = 1; k <= 3; ++k)
        set(Grid::N, k, 1, "1");
    // Row 2 times column 2: every term is -0, so the sum stays -0 (a zero
    // start would give +0).
    for (int k = 1; k <= 5; ++k)
        set(Grid::M, 2, k, "-1");
    sheet.ProduitClick();
    // Adding the two large terms first would leave 1.
    EXPECT_EQ(bits(sheet.MatR[0]), bits(0.0));
    // Index 6 is row 2, column 2. The bits are compared because -0.0 == 0.0 holds; the shown text
    // drops the sign.
    EXPECT_EQ(bits(sheet.MatR[6]), bits(-0.0));
    EXPECT_EQ(result(2, 2), "0");
}

TEST_F(WorksheetTest, ProductShowsThousandthsButKeepsFullValues)
{
    // With N the identity, the product is M itself, so each cell of R shows how one chosen value
    // is rounded.
    setIdentity(Grid::N);
    set(Grid::M, 1, 1, "0,12345");
    set(Grid::M, 1, 2, "0,0025");
    set(Grid::M, 1, 3, "0,0035");
    set(Grid::M, 1, 4, "0,0005");
    sheet.ProduitClick();
    EXPECT_EQ(result(1, 1), "0,123");
    // The ties go to the even thousandth: 2,5 thousandths give 2, 3,5 give 4 and 0,5 gives 0.
    EXPECT_EQ(result(1, 2), "0,002");
    EXPECT_EQ(result(1, 3), "0,004");
    EXPECT_EQ(result(1, 4), "0");
    EXPECT_EQ(sheet.MatR[0], 0.12345);
}

TEST_F(WorksheetTest, ProductDisplayFailsPartWayAndKeepsTheSentence)
{
    setIdentity(Grid::N);
    set(Grid::M, 1, 1, "1,5");
    set(Grid::M, 1, 3, "1E16");
    set(Grid::M, 5, 5, "2");
    // The old texts in row 1 show how far the display got before it failed.
    for (int k = 1; k <= 5; ++k)
        set(Grid::R, 1, k, "old");
    EXPECT_EQ(failureOf(&Worksheet::ProduitClick), errorBoxText(kInvalidOperationText));
    EXPECT_EQ(result(1, 1), "1,5");
    EXPECT_EQ(result(1, 2), "0");
    EXPECT_EQ(result(1, 3), "old");
    EXPECT_EQ(result(1, 5), "old");
    EXPECT_EQ(sheet.MatR[2], 1e16);
    // The last element is stored although the display stopped at R13: the whole product is
    // computed before the first cell is shown.
    EXPECT_EQ(sheet.MatR[24], 2.0);
    EXPECT_EQ(message(), "avant");

    // The sum of the same matrices is shown.
    sheet.SommeClick();
    EXPECT_EQ(result(1, 3), "1E16");
}

TEST_F(WorksheetTest, ClearingProceduresWriteOnlyGridR)
{
    // The two procedures differ in what they leave: ClearRes writes "0" in the cells,
    // Efface_Result an empty text.
    sheet.ClearRes();
    EXPECT_EQ(result(1, 1), "0");
    EXPECT_EQ(result(5, 5), "0");
    sheet.Efface_Result();
    EXPECT_EQ(result(3, 4), "");
    EXPECT_EQ(message(), "avant");
    EXPECT_EQ(cells.text(cellIndex(Grid::M, 1, 1)), "0");
}

TEST_F(WorksheetTest, Table4IsAnExactCopyOfMatR)
{
    // Two values that a copy through the shown texts or a loose comparison could lose: a negative
    // zero and the double just above 1.
    sheet.MatR[3] = -0.0;
    sheet.MatR[7] = std::nextafter(1.0, 2.0);
    sheet.ChargerTable4();
    EXPECT_EQ(bits(sheet.Table4[3]), bits(-0.0));
    EXPECT_EQ(bits(sheet.Table4[7]), bits(sheet.MatR[7]));
}

}  // namespace
}  // namespace matrices
