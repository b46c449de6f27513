// SPDX-License-Identifier: GPL-3.0-or-later
// The transposes, copies and resets: texts moved unchanged, whatever they
// hold, and the numeric variables left alone.
#include "command_test_fixture.h"

namespace matrices {
namespace {

// Fills the three grids with recognisable texts, and checks that a command which moves texts
// leaves the sheet's numbers as they were.
class TextCommandsTest : public CommandTest {
protected:
    // A different text in every cell, some of them no number at all.
    static GridTexts distinctTexts(const std::string& tag)
    {
        GridTexts texts;
        for (int k = 0; k < 25; ++k)
            texts[k] = tag + std::to_string(k);
        // These four replace the tagged texts at the same positions in every grid. They show that
        // nothing is parsed, trimmed or rewritten on the way; the other 21 still tell which grid a
        // text came from.
        texts[1] = "abc";
        texts[2] = " ";
        texts[3] = "";
        texts[7] = "\t1,5 \"x\"";
        return texts;
    }

    void setAllGrids()
    {
        setGrid(Grid::M, distinctTexts("m"));
        setGrid(Grid::N, distinctTexts("n"));
        setGrid(Grid::R, distinctTexts("r"));
    }

    // Holds only if fillNumericVariables() ran before the command. Each array has its own range,
    // 100 to 124 for MatM and 200 to 224 for MatN for instance, so a copy from one to another is
    // seen as well as a recalculation.
    void expectNumericVariablesUntouched()
    {
        for (int k = 0; k < 25; ++k) {
            EXPECT_EQ(sheet.MatM[k], 100 + k);
            EXPECT_EQ(sheet.MatN[k], 200 + k);
            EXPECT_EQ(sheet.MatR[k], 300 + k);
            EXPECT_EQ(sheet.Table4[k], 400 + k);
        }
        EXPECT_EQ(sheet.DetM, 500);
        EXPECT_EQ(sheet.DetN, 600);
    }
};

// The reference for the transposes, on texts stored row by row: result[1], row 1 and column 2,
// takes texts[5], row 2 and column 1.
GridTexts transposed(const GridTexts& texts)
{
    GridTexts result;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            result[5 * i + j] = texts[5 * j + i];
    return result;
}

// The command is a pointer to a member function, called on the fixture's sheet, so one loop body
// serves both transposes.
struct TransposeCase {
    void (Worksheet::*command)();
    Grid source;
    const char* sentence;
};

TEST_F(TextCommandsTest, TransposeWritesGridRFromTheSourceReadByColumns)
{
    const TransposeCase cases[] = {
        {&Worksheet::TransposerMClick, Grid::M, "La transposée de la matrice Mn,p est :"},
        {&Worksheet::TransposerNClick, Grid::N, "La transposée de la matrice Nn,p est :"},
    };
    for (const TransposeCase& c : cases) {
        // Filled again for each case, since the previous one has overwritten grid R and the
        // message line.
        setAllGrids();
        fillNumericVariables();
        const AllTexts before = allTexts();

        (sheet.*c.command)();
        const GridTexts source = gridTexts(c.source);
        EXPECT_EQ(gridTexts(Grid::R), transposed(source)) << c.sentence;
        // One pair checked directly, without going through transposed(), so that a mistake in that
        // helper can't hide one in the command.
        EXPECT_EQ(text(Grid::R, 1, 2), text(c.source, 2, 1));
        EXPECT_EQ(message(), c.sentence);
        // The 25 texts of grid R and the message line, already checked above, are put back to
        // their earlier values; whatever still differs is a cell the command had no right to
        // touch. This covers the source grid too, which was read after the command.
        AllTexts after = allTexts();
        for (int k = 0; k < 25; ++k)
            after[cellIndex(Grid::R, 1, 1) + k] = before[cellIndex(Grid::R, 1, 1) + k];
        after[kEdit1] = before[kEdit1];
        EXPECT_EQ(after, before) << "only grid R and the message line change";
        expectNumericVariablesUntouched();
    }
}

struct CopyCase {
    void (Worksheet::*command)();
    Grid source;
    Grid destination;
    const char* sentence;
};

TEST_F(TextCommandsTest, CopyMovesEveryTextUnchangedToTheSamePosition)
{
    const CopyCase cases[] = {
        {&Worksheet::copy_Res_MClick, Grid::R, Grid::M, "Recopie de \"Résultats\" vers Mn,p effectuée."},
        {&Worksheet::copy_Res_NClick, Grid::R, Grid::N, "Recopie de \"Résultats\" vers Nn,p effectuée."},
        {&Worksheet::CopierMNClick, Grid::M, Grid::N, "La recopie de Mn,p vers Nn,p est effectuée."},
        {&Worksheet::CopierNMClick, Grid::N, Grid::M, "La recopie de Nn,p vers Mn,p est effectuée."},
    };
    for (const CopyCase& c : cases) {
        setAllGrids();
        fillNumericVariables();
        const AllTexts before = allTexts();

        (sheet.*c.command)();
        // The whole expected state is built from the snapshot, so one comparison checks the
        // destination, the sentence, and that the source and the third grid are unchanged.
        AllTexts expected = before;
        for (int k = 0; k < 25; ++k)
            expected[cellIndex(c.destination, 1, 1) + k] = before[cellIndex(c.source, 1, 1) + k];
        expected[kEdit1] = c.sentence;
        EXPECT_EQ(allTexts(), expected) << c.sentence;
        expectNumericVariablesUntouched();
    }
}

TEST_F(TextCommandsTest, ResetOfOneGridWritesZerosAndNoSentence)
{
    const std::pair<void (Worksheet::*)(), Grid> cases[] = {
        {&Worksheet::M_ResetClick, Grid::M},
        {&Worksheet::N_ResetClick, Grid::N},
    };
    for (const auto& [command, grid] : cases) {
        setAllGrids();
        fillNumericVariables();
        const AllTexts before = allTexts();

        (sheet.*command)();
        // The message line is left as it was in the snapshot: a reset of one grid that wrote a
        // sentence would fail here.
        AllTexts expected = before;
        for (int k = 0; k < 25; ++k)
            expected[cellIndex(grid, 1, 1) + k] = "0";
        EXPECT_EQ(allTexts(), expected);
        expectNumericVariablesUntouched();
    }
}

TEST_F(TextCommandsTest, FullResetZerosTheInputsEmptiesGridRAndWritesTheOpeningSentence)
{
    setAllGrids();
    fillNumericVariables();

    sheet.ResetClick();
    GridTexts zeros;
    zeros.fill("0");
    EXPECT_EQ(gridTexts(Grid::M), zeros);
    EXPECT_EQ(gridTexts(Grid::N), zeros);
    // Grid R is emptied, not zeroed: the value-initialised array holds 25 empty strings, which
    // differ from "0".
    EXPECT_EQ(gridTexts(Grid::R), GridTexts{});
    EXPECT_EQ(message(), "Remplir les champs des matrices Mn,p et Nn,p :");
    expectNumericVariablesUntouched();
}

// The determinant leaves grid R empty; copied into M, the empty texts make
// the next numeric command fail at the first cell.
TEST_F(TextCommandsTest, CopyingAnEmptyResultIntoMMakesTheNextReadingFailAtA11)
{
    // The order matters: the determinant empties R, and only then does the copy bring the empty
    // texts into M.
    sheet.M_DETERMINANTClick();
    sheet.copy_Res_MClick();
    EXPECT_EQ(gridTexts(Grid::M), GridTexts{});
    EXPECT_EQ(failureOf(&Worksheet::SommeClick), "'' n'est pas une valeur en virgule flottante correcte.");
    // Still the sentence of the copy: the sum failed while reading and wrote none of its own.
    EXPECT_EQ(message(), "Recopie de \"Résultats\" vers Mn,p effectuée.");
}

}  // namespace
}  // namespace matrices
