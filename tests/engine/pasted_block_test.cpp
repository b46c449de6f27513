// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a pasted text as a block of cell texts, in every form it may come
// in, and writing a block into a grid.
#include <optional>
#include <string>
#include <vector>

#include "block_paste.h"
#include "command_test_fixture.h"
#include "pasted_block.h"

namespace matrices {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One reading to check. The label only shows in failure traces, and an absent expectation means
// the reader must return no block at all, which is not the same as a block without rows.
struct ReadCase {
    const char* form;
    std::string text;
    std::optional<Rows> rows;  // nothing: no block, the text pastes as one value
};

// The cases are read one by one, so their order carries no meaning. Expected texts suppose "," as
// the separator, the one the loop below passes: "[1.5, -2; 3, 4e-3]" must give "1,5", while
// tabbed, semicolon or one-a-line values keep their marks, so "1.5" between tabs stays "1.5".
// Short rows are kept short and never padded. In the LaTeX cases each backslash is doubled by the
// C++ literal: four in the source are the two that end a row.
const ReadCase kReadCases[] = {
    // Rows on lines, as a spreadsheet puts them: values as they stand.
    {"tabs, LF", "1,5\t-2\n3\t4E2\n", Rows{{"1,5", "-2"}, {"3", "4E2"}}},
    {"tabs, CRLF", "1\t2\r\n3\t4\r\n", Rows{{"1", "2"}, {"3", "4"}}},
    {"tabs, CR", "1\t2\r3\t4", Rows{{"1", "2"}, {"3", "4"}}},
    {"tabs, no final line end", "1\t2\n3\t4", Rows{{"1", "2"}, {"3", "4"}}},
    {"tabs, blanks around values removed", "  1 \t 2,5  \n", Rows{{"1", "2,5"}}},
    {"tabs, empty and invalid values kept", "\tabc\n1.5\t\n", Rows{{"", "abc"}, {"1.5", ""}}},
    {"tabs, ragged rows", "1\t2\t3\n4\n5\t6\n", Rows{{"1", "2", "3"}, {"4"}, {"5", "6"}}},
    {"tabs, trailing empty lines", "1\t2\n\n\n", Rows{{"1", "2"}}},
    {"tabs win over semicolons", "1;2\t3\n", Rows{{"1;2", "3"}}},
    {"semicolons", "1,5; 2;3\r\n4;5;6", Rows{{"1,5", "2", "3"}, {"4", "5", "6"}}},
    {"one value a line", "1\n2,5\n 3 \n", Rows{{"1"}, {"2,5"}, {"3"}}},
    {"tabs around brackets are rows", "[a]\t[b]\n", Rows{{"[a]", "[b]"}}},
    // Octave / MATLAB: "." becomes the separator.
    {"Octave blanks", "[1 2; 3 4]", Rows{{"1", "2"}, {"3", "4"}}},
    {"Octave commas", "[1.5, -2; 3, 4e-3]", Rows{{"1,5", "-2"}, {"3", "4e-3"}}},
    {"Octave rows on lines", "[1 2\n 3 4\n]", Rows{{"1", "2"}, {"3", "4"}}},
    {"Octave semicolons and line ends", "[1 2;\r\n 3 4;]\n", Rows{{"1", "2"}, {"3", "4"}}},
    {"Octave statement end", "  [1 2 3];  ", Rows{{"1", "2", "3"}}},
    {"Octave column", "[1; 2; 3]", Rows{{"1"}, {"2"}, {"3"}}},
    {"Octave number forms", "[+.5 1. -0 1E+05]", Rows{{"+,5", "1,", "-0", "1E+05"}}},
    // Nested lists.
    {"Python", "[[1, 2], [3, 4]]", Rows{{"1", "2"}, {"3", "4"}}},
    {"JSON, no blanks", "[[1.25,2],[3,4]]", Rows{{"1,25", "2"}, {"3", "4"}}},
    {"trailing commas", "[[1, 2,], [3, 4],]", Rows{{"1", "2"}, {"3", "4"}}},
    {"NumPy repr", "array([[1., 2.],\n       [3., 4.]])", Rows{{"1,", "2,"}, {"3,", "4,"}}},
    {"NumPy print", "[[ 1.5 -2. ]\n [ 3.   4. ]]", Rows{{"1,5", "-2,"}, {"3,", "4,"}}},
    {"np.array", "np.array([[1, 2], [3, 4]])", Rows{{"1", "2"}, {"3", "4"}}},
    {"numpy.array with dtype", "numpy.array([[1, 2], [3, 4]], dtype=float)", Rows{{"1", "2"}, {"3", "4"}}},
    {"matrix", "matrix([[1, 2],\n        [3, 4]])", Rows{{"1", "2"}, {"3", "4"}}},
    {"np.matrix, one row", "np.matrix([1, 2, 3])", Rows{{"1", "2", "3"}}},
    {"array with int dtype", "array([[1, 2]], dtype=int32)", Rows{{"1", "2"}}},
    {"exponents", "[[1e-05, 2.5E+10]]", Rows{{"1e-05", "2,5E+10"}}},
    // LaTeX.
    {"LaTeX body", "1 & 2 \\\\ 3 & 4", Rows{{"1", "2"}, {"3", "4"}}},
    {"LaTeX body, final \\\\", "1.5 & 2 \\\\\n3 & 4 \\\\\n", Rows{{"1,5", "2"}, {"3", "4"}}},
    {"pmatrix", "\\begin{pmatrix}\n1 & 2 \\\\\n3 & 4\n\\end{pmatrix}", Rows{{"1", "2"}, {"3", "4"}}},
    {"bmatrix", "\\begin{bmatrix} 1 & 2 \\end{bmatrix}", Rows{{"1", "2"}}},
    {"vmatrix", "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}", Rows{{"1", "2"}, {"3", "4"}}},
    {"matrix", "\\begin{matrix} 1 \\\\ 2 \\end{matrix}", Rows{{"1"}, {"2"}}},
    {"array, its columns skipped", "\\begin{array}{rr} 1 & 2 \\\\ \\hline 3 & 4 \\end{array}",
     Rows{{"1", "2"}, {"3", "4"}}},
    {"array in \\left( \\right)", "\\left( \\begin{array}{cc} 1 & 2 \\end{array} \\right)", Rows{{"1", "2"}}},
    {"in $$ $$", "$$\\begin{pmatrix} 1 & 2 \\end{pmatrix}$$", Rows{{"1", "2"}}},
    {"in \\[ \\]", "\\[ 1 & 2 \\]", Rows{{"1", "2"}}},
    {"times ten to the power", "1.5 \\times 10^{-10} & 2 \\cdot 10^3 & -1 \\times 10^{ +05 }",
     Rows{{"1,5E-10", "2E3", "-1E+05"}}},
    {"LaTeX ragged rows", "1 & 2 & 3 \\\\ 4", Rows{{"1", "2", "3"}, {"4"}}},
    // Single values and texts of no form: no block.
    {"single value", "1,5", std::nullopt},
    {"single value, line end", "1,5\n", std::nullopt},
    {"single value, CRLF", "7\r\n", std::nullopt},
    {"single bracketed value", "[5]", std::nullopt},
    {"single nested value", "[[5]]", std::nullopt},
    {"empty text", "", std::nullopt},
    {"plain words", "bonjour tout le monde", std::nullopt},
    {"empty brackets", "[]", std::nullopt},
    {"a word in brackets", "[1 abc]", std::nullopt},
    {"an expression in brackets", "[1-2 3]", std::nullopt},
    {"unclosed bracket", "[1 2; 3 4", std::nullopt},
    {"text after the bracket", "[1 2] x", std::nullopt},
    {"two commas", "[1,, 2]", std::nullopt},
    {"three levels", "[[[1, 2]]]", std::nullopt},
    {"unknown call", "zeros([[1, 2]])", std::nullopt},
    {"call without closing", "np.array([[1, 2]]", std::nullopt},
    {"other keyword", "np.array([[1, 2]], copy=True)", std::nullopt},
    {"unknown environment", "\\begin{tabular}{cc} 1 & 2 \\end{tabular}", std::nullopt},
    {"LaTeX empty entry", "1 & & 2", std::nullopt},
    {"LaTeX fraction", "\\frac{1}{2} & 1", std::nullopt},
    {"ampersand in words", "R&D", std::nullopt},
    {"inf and nan", "[inf, nan]", std::nullopt},
};

TEST(PastedBlockTest, ReadsEveryFormAndNothingElse)
{
    for (const ReadCase& c : kReadCases) {
        // Every case fails on the same source lines, so the trace is what tells which form went
        // wrong.
        SCOPED_TRACE(c.form);
        const std::optional<PastedBlock> block = readPastedBlock(c.text, ",");
        // This has to be fatal: past it, a block that was read implies an expected one, so
        // dereferencing the expectation is defined. A mismatch here leaves the whole test, and the
        // cases after it are not run.
        ASSERT_EQ(block.has_value(), c.rows.has_value());
        if (block) {
            EXPECT_EQ(block->rows, *c.rows);
        }
    }
}

TEST(PastedBlockTest, TheMarkBecomesTheSeparatorWhateverItIs)
{
    // The result is dereferenced without a check, so these texts must be ones that do read as a
    // block.
    EXPECT_EQ(readPastedBlock("[1.5 2]", ".")->rows, (Rows{{"1.5", "2"}}));
    // The separator is a string and not a single char: this one takes two bytes in UTF-8. The
    // escape takes exactly four hexadecimal digits, so the 5 after it is the digit of the value.
    EXPECT_EQ(readPastedBlock("[1.5 2]", "\u066B")->rows, (Rows{{"1\u066B5", "2"}}));
    // Rows on lines are never touched: a spreadsheet writes the user's own
    // separator.
    EXPECT_EQ(readPastedBlock("1.5\t2,5", ",")->rows, (Rows{{"1.5", "2,5"}}));
}

TEST(PastedBlockTest, AGridCopyKeepsEveryTextWhole)
{
    // Unlike the reader above, which strips the blanks around tabbed values, this one keeps "  7 "
    // and " x" as they are. Two tabs in a row enclose an empty text, and the final line end opens
    // no third row. The block comes back directly, not as an optional.
    EXPECT_EQ(readGridCopy("  7 \t\tabc\n1,5\t x\n").rows, (Rows{{"  7 ", "", "abc"}, {"1,5", " x"}}));
}

TEST(PastedBlockTest, ColumnCountIsTheLongestRow)
{
    // Rows of 1, 3 and 0 texts: the longest is neither the first nor the last, so a count taken
    // from either end would give 1 or 0. The empty row still counts as a row.
    PastedBlock block{{{"1"}, {"1", "2", "3"}, {}}};
    EXPECT_EQ(block.rowCount(), 3);
    EXPECT_EQ(block.columnCount(), 3);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class BlockPasteTest : public CommandTest {};

TEST_F(BlockPasteTest, FillsRightAndDownFromTheStartCellAndLeavesTheRest)
{
    // Each cell gets a text of its own, so a value written to a wrong place, or a neighbour
    // overwritten, shows in the comparison.
    setGrid(Grid::N, GridTexts{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11", "n12",
                               "n13", "n14", "n15", "n16", "n17", "n18", "n19", "n20", "n21", "n22", "n23", "n24"});
    AllTexts expected = allTexts();
    // From row 4, column 3, two rows and three columns end at row 5, column 5: the block just fits
    // in the corner.
    pasteBlock(cells, cellIndex(Grid::N, 4, 3), PastedBlock{{{"1", "2", "3"}, {"4"}}});
    expected[cellIndex(Grid::N, 4, 3)] = "1";
    expected[cellIndex(Grid::N, 4, 4)] = "2";
    expected[cellIndex(Grid::N, 4, 5)] = "3";
    // The second row holds one text only. Columns 4 and 5 of row 5 are left out of the
    // expectation's changes, because a short row must not blank the cells it doesn't reach.
    expected[cellIndex(Grid::N, 5, 3)] = "4";
    EXPECT_EQ(allTexts(), expected);
}

TEST_F(BlockPasteTest, AWholeGridFromA11)
{
    PastedBlock block;
    for (int i = 0; i < 5; ++i) {
        block.rows.emplace_back();
        // Each text spells its own row and column: i = 2, j = 3 gives 10 * 3 + 3 + 1 = 34,
        // expected at (3, 4). Rows and columns swapped would put 43 there.
        for (int j = 0; j < 5; ++j)
            block.rows.back().push_back(std::to_string(10 * (i + 1) + j + 1));
    }
    pasteBlock(cells, cellIndex(Grid::M, 1, 1), block);
    EXPECT_EQ(text(Grid::M, 1, 1), "11");
    EXPECT_EQ(text(Grid::M, 3, 4), "34");
    EXPECT_EQ(text(Grid::M, 5, 5), "55");
}

// A paste that must be refused: the index of its start cell, the block, and the full text of the
// failure.
struct TooBigCase {
    int start;
    PastedBlock block;
    const char* message;
};

TEST_F(BlockPasteTest, ABlockThatDoesNotFitWritesNothingAndSaysWhy)
{
    const std::vector<std::string> five(5, "1");
    // The first two blocks run out of rows (2 + 5 - 1 = 6, then 6 from the top), the third out of
    // columns (4 + 3 - 1 = 6), the last out of rows again at the final cell. Together they also
    // cover the singular and plural of both counts, and the cell names with "a" for M and "b" for
    // N.
    const TooBigCase cases[] = {
        {cellIndex(Grid::M, 2, 1), PastedBlock{Rows(5, five)},
         "Le bloc collé (5 lignes, 5 colonnes) ne tient pas dans la matrice à partir de a21."},
        {cellIndex(Grid::M, 1, 1), PastedBlock{Rows(6, five)},
         "Le bloc collé (6 lignes, 5 colonnes) ne tient pas dans la matrice à partir de a11."},
        {cellIndex(Grid::N, 5, 4), PastedBlock{{{"1", "2", "3"}}},
         "Le bloc collé (1 ligne, 3 colonnes) ne tient pas dans la matrice à partir de b54."},
        {cellIndex(Grid::N, 5, 5), PastedBlock{{{"1"}, {"2"}}},
         "Le bloc collé (2 lignes, 1 colonne) ne tient pas dans la matrice à partir de b55."},
    };
    for (const TooBigCase& c : cases) {
        SCOPED_TRACE(c.message);
        const AllTexts before = allTexts();
        try {
            pasteBlock(cells, c.start, c.block);
            // Reached only when the paste returns normally. The failure is recorded without
            // leaving the test, so the grid is still compared and the remaining cases still run.
            ADD_FAILURE() << "the paste did not fail";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), c.message);
            // The full stop is the text's own: the error box adds none.
            EXPECT_EQ(errorBoxText(failure.message()), c.message);
        }
        // The size has to be checked before the first write. In the third case "1" and "2" would
        // fit in b54 and b55, and a paste that stopped only at the edge would leave them there.
        EXPECT_EQ(allTexts(), before);
    }
}

}  // namespace
}  // namespace matrices
