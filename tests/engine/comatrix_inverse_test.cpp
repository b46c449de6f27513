// SPDX-License-Identifier: GPL-3.0-or-later
// The comatrix and inverse commands, their refusal of a zero determinant and
// what each failing stage of an inversion leaves in the window.
#include <cmath>
#include <utility>
#include <vector>

#include "command_test_fixture.h"

namespace matrices {
namespace {

// Runs the comatrix and inverse commands as button clicks on a worksheet, then checks the texts of
// grid R, the message line and the numeric variables behind them. An inversion goes from the cell
// texts to the stored determinant, then to the cofactors and last to the inverse. The cofactors
// are built in MatR and copied to Table4 once complete, after which the inverse overwrites MatR
// element by element. A failure therefore leaves a mixture that depends on the stage it struck,
// and the tests fill the variables with distinct values beforehand to recognise what was written.
class ComatrixInverseTest : public CommandTest {
protected:
    void setIdentity(Grid grid) { setDiagonal(grid, {"1", "1", "1", "1", "1"}); }

    static GridTexts identityTexts(const std::string& diagonal)
    {
        GridTexts texts;
        texts.fill("0");
        for (int i = 1; i <= 5; ++i)
            texts[elementIndex(i, i)] = diagonal;
        return texts;
    }
};

TEST_F(ComatrixInverseTest, IdentityIsItsOwnComatrixAndInverse)
{
    setIdentity(Grid::M);
    sheet.AdjointeMClick();
    EXPECT_EQ(gridTexts(Grid::R), identityTexts("1"));
    EXPECT_EQ(message(), "La matrice adjointe ou comatrice com(M) de Mn,p est : ");

    sheet.InverserMClick();
    EXPECT_EQ(gridTexts(Grid::R), identityTexts("1"));
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : 1");
}

// The comatrix keeps the cofactor of (i, j) at (i, j); the inverse transposes.
TEST_F(ComatrixInverseTest, ComatrixAndInverseHaveOppositeOrientations)
{
    // With N(1,2) = 3, striking out row 2 and column 1 leaves a minor of 3, and the odd position
    // makes the cofactor -3 at (2,1). The determinant is 1, so the inverse holds the same -3, but
    // at (1,2).
    setIdentity(Grid::N);
    set(Grid::N, 1, 2, "3");
    sheet.AdjointeNClick();
    GridTexts comatrix = identityTexts("1");
    comatrix[elementIndex(2, 1)] = "-3";
    EXPECT_EQ(gridTexts(Grid::R), comatrix);
    EXPECT_EQ(message(), "La matrice adjointe ou comatrice com(N) de Nn,p est : ");

    sheet.InverserNClick();
    GridTexts inverse = identityTexts("1");
    inverse[elementIndex(1, 2)] = "-3";
    EXPECT_EQ(gridTexts(Grid::R), inverse);
    // After an inversion both orientations can be read side by side: Table4 still has the
    // comatrix, while MatR has the transposed and scaled result.
    EXPECT_EQ(sheet.Table4[elementIndex(2, 1)], -3.0);
    EXPECT_EQ(sheet.MatR[elementIndex(1, 2)], -3.0);
    EXPECT_EQ(message(), "Le déterminant |N| de Nn,p a pour valeur : 1");
}

TEST_F(ComatrixInverseTest, TwiceTheIdentity)
{
    setDiagonal(Grid::M, {"2", "2", "2", "2", "2"});
    sheet.AdjointeMClick();
    // Each diagonal cofactor is 2^4 = 16. The inversion below multiplies it by 1/32, as the
    // determinant is 2^5, which gives 0,5.
    EXPECT_EQ(gridTexts(Grid::R), identityTexts("16"));

    sheet.InverserMClick();
    EXPECT_EQ(gridTexts(Grid::R), identityTexts("0,5"));
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : 32");
    EXPECT_EQ(sheet.DetM, 32.0);
}

// Element (3, 1) is the reciprocal of -6380 times the cofactor 1164; the
// correctly rounded quotient 1164 / -6380 is the next double away from zero.
TEST_F(ComatrixInverseTest, InverseMultipliesByTheReciprocalOfTheStoredDeterminant)
{
    setGrid(Grid::M, {"4",  "4",  "2",  "1",  "-7",  //
                      "-7", "4",  "-8", "-8", "6",   //
                      "-5", "7",  "-7", "-6", "-1",  //
                      "8",  "4",  "8",  "-4", "8",   //
                      "-1", "-7", "-7", "8",  "-4"});
    sheet.InverserMClick();
    EXPECT_EQ(sheet.DetM, -6380.0);
    EXPECT_EQ(sheet.Table4[elementIndex(1, 3)], 1164.0);
    // The two results differ only in the last place, so the check compares bit patterns. The shown
    // text has fifteen digits and could not tell them apart.
    EXPECT_EQ(bits(sheet.MatR[elementIndex(3, 1)]), bits(-0.18244514106583071));
    EXPECT_NE(bits(sheet.MatR[elementIndex(3, 1)]), bits(1164.0 / -6380.0));
    EXPECT_EQ(text(Grid::R, 3, 1), "-0,182445141065831");
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : -6380");
}

// Every minor of the zero matrix is +0; the sign goes onto the finished minor.
TEST_F(ComatrixInverseTest, ZeroMinorsAtOddPositionsBecomeNegativeZeros)
{
    sheet.AdjointeMClick();
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            const double cofactor = sheet.MatR[elementIndex(i, j)];
            // The comparison with 0.0 also accepts -0, hence the separate look at the sign bit.
            // The cell text shows no sign in either case.
            EXPECT_EQ(cofactor, 0.0);
            EXPECT_EQ(std::signbit(cofactor), (i + j) % 2 == 1) << i << "," << j;
            EXPECT_EQ(text(Grid::R, i, j), "0");
        }
    }
}

// The member pointer lets one loop run the command of M and that of N; grid tells which cells to
// fill and whether DetM or DetN is checked afterwards.
struct RefusalCase {
    const char* name;
    Grid grid;
    GridTexts texts;
    void (Worksheet::*command)();
    const char* sentence;
};

// Callable at namespace scope, where kCofactorTooLarge is initialised, unlike the protected
// fixture member identityTexts.
GridTexts diagonalOf(const std::string& value)
{
    GridTexts texts;
    texts.fill("0");
    for (int i = 1; i <= 5; ++i)
        texts[elementIndex(i, i)] = value;
    return texts;
}

TEST_F(ComatrixInverseTest, AZeroDeterminantIsRefusedLeavingTheResultVariables)
{
    const RefusalCase cases[] = {
        {"rows 1 and 3 equal", Grid::M,
         {"1", "2", "3", "4", "5",  //
          "0", "1", "0", "2", "0",  //
          "1", "2", "3", "4", "5",  //
          "7", "0", "1", "0", "1",  //
          "2", "2", "0", "0", "9"},
         &Worksheet::InverserMClick, "Le déterminant de Mn,p est nul, la matrice ne peut pas être inversée !"},
        // The exact inverse exists, but 10^-500 is stored as zero.
        {"diagonal of 1E-100", Grid::N, diagonalOf("1E-100"), &Worksheet::InverserNClick,
         "Le déterminant de Nn,p est nul, la matrice ne peut pas être inversée !"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once per test, not per case. Calling it again puts "0" back into
        // both input grids, so the matrix of the first case does not remain in M during the
        // second, and resets the message. It leaves grid R and the numeric variables alone.
        SetUp();
        setGrid(c.grid, c.texts);
        // DetM becomes 500 and DetN 600, so finding 0 afterwards proves that the command stored
        // the zero determinant before refusing.
        fillNumericVariables();
        const Matrix matR = sheet.MatR;
        const Matrix table4 = sheet.Table4;

        (sheet.*c.command)();
        // A refusal shows "0" in all 25 cells of grid R, although MatR and Table4 keep their
        // earlier values.
        GridTexts zeros;
        zeros.fill("0");
        EXPECT_EQ(gridTexts(Grid::R), zeros);
        EXPECT_EQ(message(), c.sentence);
        EXPECT_EQ(c.grid == Grid::M ? sheet.DetM : sheet.DetN, 0.0);
        EXPECT_EQ(sheet.MatR, matR);
        EXPECT_EQ(sheet.Table4, table4);
    }
}

// Diagonal 10^200, 10^200, 1, 1, 10^-300: the determinant 10^100 is stored,
// cofactor (5, 5), 10^400, is not.
const GridTexts kCofactorTooLarge = [] {
    GridTexts texts = diagonalOf("1");
    texts[elementIndex(1, 1)] = "1E200";
    texts[elementIndex(2, 2)] = "1E200";
    texts[elementIndex(5, 5)] = "1E-300";
    return texts;
}();

TEST_F(ComatrixInverseTest, ComatrixOverflowStopsAtTheFailingCofactor)
{
    setGrid(Grid::M, kCofactorTooLarge);
    fillNumericVariables();
    const AllTexts before = allTexts();

    EXPECT_EQ(failureOf(&Worksheet::AdjointeMClick), errorBoxText(kOverflowText));
    // No text changes, because grid R is written only after all the cofactors have been stored.
    EXPECT_EQ(allTexts(), before);
    // Cofactor (1,1) is 10^200 * 1 * 1 * 10^-300 = 10^-100 and (4,4) is 10^200 * 10^200 * 1 *
    // 10^-300 = 10^100. Powers of ten such as these are not exact in binary, so the comparison
    // allows a few units in the last place.
    EXPECT_DOUBLE_EQ(sheet.MatR[elementIndex(1, 1)], 1E-100);
    EXPECT_DOUBLE_EQ(sheet.MatR[elementIndex(4, 4)], 1E100);
    EXPECT_EQ(sheet.MatR[elementIndex(5, 4)], 0.0);
    // The cofactors are stored row by row, so (5,4) has already replaced its 323 with zero, while
    // (5,5) keeps the filler 300 + 24.
    EXPECT_EQ(sheet.MatR[elementIndex(5, 5)], 324.0);
}

TEST_F(ComatrixInverseTest, InverseFailingInTheComatrixStageShowsTheDeterminantStage)
{
    setGrid(Grid::M, kCofactorTooLarge);
    for (int k = 0; k < 25; ++k)
        cells.setText(cellIndex(Grid::R, 1, 1) + k, "shown");
    fillNumericVariables();
    const Matrix table4 = sheet.Table4;

    EXPECT_EQ(failureOf(&Worksheet::InverserMClick), errorBoxText(kOverflowText));
    // Default-constructed strings are empty: the determinant stage had cleared the "shown" texts
    // before the comatrix failed.
    GridTexts empty;
    EXPECT_EQ(gridTexts(Grid::R), empty);
    EXPECT_EQ(message(), "Le déterminant |M| de Mn,p a pour valeur : 1E100");
    // MatR is partly overwritten at this point, but Table4 receives nothing from an unfinished
    // comatrix.
    EXPECT_EQ(sheet.Table4, table4);
}

// Identity but for M(1,2) = 10^200 and M(2,2) = 10^-200: the comatrix
// completes, and element (1,2) of the inverse, -10^400, overflows.
TEST_F(ComatrixInverseTest, InverseFailingInTheFinalStageShowsTheComatrixStage)
{
    setIdentity(Grid::M);
    set(Grid::M, 1, 2, "1E200");
    set(Grid::M, 2, 2, "1E-200");

    EXPECT_EQ(failureOf(&Worksheet::InverserMClick), errorBoxText(kOverflowText));
    // The determinant is 1 * 10^-200. Every diagonal cofactor except (2,2) includes M(2,2) and is
    // 10^-200; (2,2) leaves it out and is 1.
    GridTexts comatrix = identityTexts("1E-200");
    comatrix[elementIndex(2, 1)] = "-1E200";
    comatrix[elementIndex(2, 2)] = "1";
    EXPECT_EQ(gridTexts(Grid::R), comatrix);
    EXPECT_EQ(message(), "La matrice adjointe ou comatrice com(M) de Mn,p est : ");
    // Element (1,1) of the inverse is 10^-200 / 10^-200 = 1 and was stored before (1,2)
    // overflowed. The other 24 elements of MatR still hold the comatrix, compared by bits so that
    // the signs of zeros count too.
    EXPECT_EQ(sheet.MatR[elementIndex(1, 1)], 1.0);
    for (int k = 1; k < 25; ++k)
        EXPECT_EQ(bits(sheet.MatR[k]), bits(sheet.Table4[k])) << k;
    EXPECT_EQ(sheet.Table4[elementIndex(2, 1)], -1E200);
}

TEST_F(ComatrixInverseTest, AnInvalidCellOfGridMEndsTheCommandsOfNBeforeAnyStage)
{
    set(Grid::M, 1, 1, "x1");
    set(Grid::R, 2, 2, "shown");
    fillNumericVariables();
    const AllTexts before = allTexts();
    const Matrix matR = sheet.MatR;

    for (auto command : {&Worksheet::InverserNClick, &Worksheet::AdjointeNClick}) {
        EXPECT_EQ(failureOf(command), "'x1' n'est pas une valeur en virgule flottante correcte.");
        EXPECT_EQ(allTexts(), before);
        // DetN keeps its filler value, so the failure came before the determinant was stored, even
        // though grid N itself is valid.
        EXPECT_EQ(sheet.DetN, 600.0);
        EXPECT_EQ(sheet.MatR, matR);
    }
}

// Cell access that counts the readings of a11 and records every write.
class RecordingCells : public TextStore {
public:
    std::string_view text(int field) const override
    {
        if (field == cellIndex(Grid::M, 1, 1))
            ++readingsOfA11;
        return TextStore::text(field);
    }
    void setText(int field, std::string_view text) override
    {
        writes.emplace_back(field, text);
        TextStore::setText(field, text);
    }

    // Mutable because text() is const and still has to count.
    mutable int readingsOfA11 = 0;
    std::vector<std::pair<int, std::string>> writes;
};

// The stages share one reading of the cells, and each writes grid R and its
// sentence in turn: the determinant stage empties grid R, the comatrix stage
// shows the comatrix, the last stage the inverse.
TEST(InverseStages, ReadTheCellsOnceAndWriteEachStageInTurn)
{
    // This test does not use the fixture, so it sets the arithmetic environment and the separator
    // itself; the expected "0,25" depends on the comma.
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    RecordingCells cells;
    for (int k = 0; k < 50; ++k)
        cells.setText(k, "0");
    for (int i = 1; i <= 5; ++i)
        cells.setText(cellIndex(Grid::M, i, i), "4");
    // Drops the writes made while filling the grids, leaving only those of the worksheet and its
    // command to compare.
    cells.writes.clear();
    Worksheet sheet(cells);

    sheet.InverserMClick();
    EXPECT_EQ(cells.readingsOfA11, 1);
    std::vector<std::pair<int, std::string>> expected;
    // Appends the 26 writes expected of one stage: the 25 cells of grid R row by row, then the
    // sentence. The order matters, since the whole list is compared.
    const auto stage = [&](const char* diagonal, const char* offDiagonal, const char* sentence) {
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                expected.emplace_back(cellIndex(Grid::R, i, j), i == j ? diagonal : offDiagonal);
        expected.emplace_back(kEdit1, sentence);
    };
    // With 4 on the diagonal the determinant is 4^5 = 1024, each diagonal cofactor 4^4 = 256 and
    // each diagonal element of the inverse 256 / 1024 = 0,25. The last stage writes the
    // determinant sentence again.
    stage("", "", "Le déterminant |M| de Mn,p a pour valeur : 1024");
    stage("256", "0", "La matrice adjointe ou comatrice com(M) de Mn,p est : ");
    stage("0,25", "0", "Le déterminant |M| de Mn,p a pour valeur : 1024");
    EXPECT_EQ(cells.writes, expected);
}

}  // namespace
}  // namespace matrices
