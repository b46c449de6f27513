// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a grid for the clipboard: its texts as they stand (tab text, HTML
// table), or read as numbers in another program's notation.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include "command_test_fixture.h"
#include "engine/clipboard/grid_writing.h"
#include "engine/numbers/number_text.h"
#include "engine/clipboard/pasted_block.h"

namespace matrices {
namespace {

class GridWritingTest : public CommandTest {
protected:
    // Each text names its own place, row 3 and column 4 giving "34", so a wrong order or a
    // transposed grid shows at once.
    void setNumbered(Grid grid)
    {
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                set(grid, i, j, std::to_string(10 * i + j));
    }
};

TEST_F(GridWritingTest, TabTextHoldsTheTextsExactlyOneRowALine)
{
    setNumbered(Grid::R);
    set(Grid::R, 1, 1, "  1,5 ");
    set(Grid::R, 1, 2, "");
    set(Grid::R, 5, 5, "abc");
    // Blanks inside a cell are kept, the empty cell leaves two tabs side by side, and the last row
    // ends with a line feed like the others.
    EXPECT_EQ(gridAsTabText(cells, Grid::R),
              "  1,5 \t\t13\t14\t15\n"
              "21\t22\t23\t24\t25\n"
              "31\t32\t33\t34\t35\n"
              "41\t42\t43\t44\t45\n"
              "51\t52\t53\t54\tabc\n");
}

TEST_F(GridWritingTest, HtmlTableEscapesTheTexts)
{
    setNumbered(Grid::M);
    set(Grid::M, 1, 1, "<b>&\"é\"</b>");
    const std::string html = gridAsHtmlTable(cells, Grid::M);
    // rfind from position 0 can match only at the very start, so this checks a prefix without
    // searching the rest.
    EXPECT_EQ(html.rfind("<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr><td>", 0), 0u);
    // The four characters with a meaning in HTML are escaped. The accented letter stays as it is,
    // which relies on the charset declared in the head.
    EXPECT_NE(html.find("<tr><td>&lt;b&gt;&amp;&quot;é&quot;&lt;/b&gt;</td><td>12</td><td>13</td>"
                        "<td>14</td><td>15</td></tr>\n<tr><td>21</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>55</td></tr>\n</table></body></html>\n"), std::string::npos);
}

TEST_F(GridWritingTest, HtmlTableHoldsTheValuesAsEverySpreadsheetReadsThem)
{
    setNumbered(Grid::M);
    set(Grid::M, 1, 1, "0,309234508994676");
    set(Grid::M, 1, 2, " -1,5E3 ");
    set(Grid::M, 1, 3, "1.5");
    set(Grid::M, 1, 4, "");
    set(Grid::M, 1, 5, "1E400");
    // Numbers are written as an integer and a power of ten, with no separator that a reader's
    // language could take differently: 0,309234508994676 becomes 309234508994676E-15. A text that
    // is no number here, such as 1.5 under the French comma, stands unchanged, and so does 1E400,
    // which no double can hold.
    EXPECT_NE(gridAsHtmlTable(cells, Grid::M)
                  .find("<tr><td>309234508994676E-15</td><td>-15E2</td><td>1.5</td><td></td><td>1E400</td></tr>\n"
                        "<tr><td>21</td>"),
              std::string::npos);
}

struct DoubleCase {
    double value;
    const char* spreadsheet;
    const char* code;   // Octave and NumPy
    const char* latex;
};

TEST(NumberWritingTest, ShortestDigitsThatGiveTheDoubleBack)
{
    // The digits are the fewest that still identify the double: 0.1 needs one, 0.30000000000000004
    // needs seventeen. The spreadsheet form moves trailing zeros into the exponent, 1200 becoming
    // 12E2, and drops the sign of a negative zero, which the notations keep as -0.0.
    const DoubleCase cases[] = {
        {0.0, "0", "0", "0"},
        {-0.0, "0", "-0.0", "-0.0"},
        {12, "12", "12", "12"},
        {1200, "12E2", "1200", "1200"},
        {-1.5, "-15E-1", "-1.5", "-1.5"},
        {0.1, "1E-1", "0.1", "0.1"},
        {0.30000000000000004, "30000000000000004E-17", "0.30000000000000004", "0.30000000000000004"},
        {1.0 / 3, "3333333333333333E-16", "0.3333333333333333", "0.3333333333333333"},
        {1e20, "1E20", "1e20", "1 \\times 10^{20}"},
        {1e-5, "1E-5", "1e-5", "1 \\times 10^{-5}"},
        {-2.5e-10, "-25E-11", "-2.5e-10", "-2.5 \\times 10^{-10}"},
        {1.7976931348623157e308, "17976931348623157E292", "1.7976931348623157e308",
         "1.7976931348623157 \\times 10^{308}"},
        {4.9406564584124654e-324, "5E-324", "5e-324", "5 \\times 10^{-324}"},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(spreadsheetNumber(c.value), c.spreadsheet);
        EXPECT_EQ(notationNumber(c.value, Notation::Octave), c.code);
        EXPECT_EQ(notationNumber(c.value, Notation::NumPy), c.code);
        EXPECT_EQ(notationNumber(c.value, Notation::LaTeX), c.latex);
    }
}

// A correctly rounding reader (the C library's) gets each double back,
// whatever its bits.
TEST(NumberWritingTest, EveryDoubleComesBackFromWhatIsWritten)
{
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 bits(27);
    for (int n = 0; n < 100000; ++n) {
        double value;
        // Random bits give an infinity or a NaN about once in 2048 draws. These have no digits to
        // read back, so another word is drawn.
        do {
            const std::uint64_t word = bits();
            std::memcpy(&value, &word, sizeof value);
        } while (!std::isfinite(value));
        const std::string code = notationNumber(value, Notation::NumPy);
        std::string spreadsheet = spreadsheetNumber(value);
        ASSERT_EQ(std::strtod(code.c_str(), nullptr), value) << code;
        if (value != 0) {
            ASSERT_EQ(std::strtod(spreadsheet.c_str(), nullptr), value) << spreadsheet;
        }
    }
}

// Takes the message of a real command as the reference, so the two readers of a cell cannot drift
// apart unnoticed.
TEST_F(GridWritingTest, ANotationFailsAsTheCommandWouldOnTheSameText)
{
    for (const char* text : {"", "abc", "1.5", "\t5", "1E400", "1E5000"}) {
        SCOPED_TRACE(text);
        // Rewrites the whole grid on each round, so cell (1, 1) is the only one that can fail.
        setNumbered(Grid::M);
        std::string expected;
        set(Grid::M, 1, 1, text);
        try {
            sheet.SommeClick();
        } catch (const Failure& failure) {
            // A failure can leave the floating-point environment changed, so it is set again
            // before anything else is computed.
            establishFloatEnvironment();
            expected = failure.message();
        }
        // An empty message means that the command did not fail, and there would be nothing to
        // compare with.
        ASSERT_FALSE(expected.empty());
        try {
            gridAsNotation(cells, Grid::M, Notation::Octave);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            establishFloatEnvironment();
            EXPECT_EQ(failure.message(), expected);
        }
    }
}

TEST_F(GridWritingTest, ResultsShowTheValuesAsACommandWritesThem)
{
    setNumbered(Grid::M);
    setNumbered(Grid::N);
    set(Grid::M, 1, 1, "0,5");
    sheet.InverserMClick();
    // resultsShow() checks the texts of grid R against the values given. It holds right after
    // these commands and stops holding once a single cell is edited.
    EXPECT_TRUE(resultsShow(cells, sheet.MatR));
    sheet.ProduitClick();
    EXPECT_TRUE(resultsShow(cells, sheet.MatR));
    set(Grid::R, 3, 3, "7");
    EXPECT_FALSE(resultsShow(cells, sheet.MatR));
    sheet.TransposerMClick();
    EXPECT_FALSE(resultsShow(cells, sheet.MatR));
}

TEST_F(GridWritingTest, Notations)
{
    setNumbered(Grid::N);
    set(Grid::N, 1, 1, "-1,5");
    set(Grid::N, 1, 2, "2,5E-10");
    set(Grid::N, 1, 3, "-0");
    set(Grid::N, 1, 4, "0,1000");
    // The values are written, not the texts: 0,1000 becomes 0.1, the comma becomes a point, and
    // the negative zero keeps its sign.
    EXPECT_EQ(gridAsNotation(cells, Grid::N, Notation::Octave),
              "[-1.5, 2.5e-10, -0.0, 0.1, 15; 21, 22, 23, 24, 25; 31, 32, 33, 34, 35; 41, 42, 43, 44, 45; "
              "51, 52, 53, 54, 55]");
    EXPECT_EQ(gridAsNotation(cells, Grid::N, Notation::NumPy),
              "np.array([[-1.5, 2.5e-10, -0.0, 0.1, 15],\n"
              "          [21, 22, 23, 24, 25],\n"
              "          [31, 32, 33, 34, 35],\n"
              "          [41, 42, 43, 44, 45],\n"
              "          [51, 52, 53, 54, 55]], dtype=float)");
    EXPECT_EQ(gridAsNotation(cells, Grid::N, Notation::LaTeX),
              "\\begin{pmatrix}\n"
              "-1.5 & 2.5 \\times 10^{-10} & -0.0 & 0.1 & 15 \\\\\n"
              "21 & 22 & 23 & 24 & 25 \\\\\n"
              "31 & 32 & 33 & 34 & 35 \\\\\n"
              "41 & 42 & 43 & 44 & 45 \\\\\n"
              "51 & 52 & 53 & 54 & 55\n"
              "\\end{pmatrix}");
}

// Cells are read row by row, so the x at (3, 2) is met before the empty cell at (4, 1), and the
// message names the x.
TEST_F(GridWritingTest, ANotationFailsAtTheFirstCellThatIsNoNumber)
{
    setNumbered(Grid::M);
    set(Grid::M, 3, 2, "x");
    set(Grid::M, 4, 1, "");
    try {
        gridAsNotation(cells, Grid::M, Notation::Octave);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), conversionFailureText("x"));
    }
}

// What is written reads back as a block: the tab text holds the grid's own
// texts, for texts in the general format such as a command writes; each
// notation, read by a correctly rounding reader, the doubles they read as.
TEST_F(GridWritingTest, EveryFormatReadsBackAsTheSameTextsOrValues)
{
    const GridTexts texts{"0",    "1",     "-2,5",   "0,333333333333333", "1E15",
                          "1,5E-10", "-0,0005", "2,5E300", "12345678,9",     "-1234,5",
                          "9,998E-206", "4,94065645841247E-324", "1E308", "0,001", "100",
                          "-0", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
    setGrid(Grid::R, texts);
    // The checks inside do not stop the function, so a block of the wrong size still reaches the
    // loops. Their bounds keep the reads inside the rows that exist, and missing cells stay empty.
    auto readBack = [](const std::string& text, const std::string& separator) {
        const PastedText pasted = readPastedText(text, separator);
        EXPECT_EQ(pasted.kind, PastedText::Kind::Block);
        EXPECT_EQ(pasted.block.rowCount(), 5);
        EXPECT_EQ(pasted.block.columnCount(), 5);
        GridTexts read;
        for (int i = 0; i < 5 && i < static_cast<int>(pasted.block.rows.size()); ++i)
            for (int j = 0; j < 5 && j < static_cast<int>(pasted.block.rows[i].size()); ++j)
                read[5 * i + j] = pasted.block.rows[i][j];
        return read;
    };
    // Tab text is a copy of the cells, so it is read with the comma and must give back the very
    // same texts.
    EXPECT_EQ(readBack(gridAsTabText(cells, Grid::R), ","), texts);
    for (const Notation notation : {Notation::Octave, Notation::NumPy, Notation::LaTeX}) {
        const std::string written = gridAsNotation(cells, Grid::R, notation);
        SCOPED_TRACE(written);
        // The notations use the point whatever separator the grid has, so the reader is told to
        // expect it.
        const GridTexts read = readBack(written, ".");
        for (int k = 0; k < 25; ++k) {
            // The expected double comes from the engine's own reading of the text, while the one
            // written is read by the C library.
            const double value = storeDouble(LireNombre(texts[k]));
            const double back = std::strtod(read[k].c_str(), nullptr);
            EXPECT_EQ(back, value) << read[k];
            // The value check accepts either zero, so the sign is compared as well; the text -0 at
            // index 15 depends on it.
            EXPECT_EQ(std::signbit(back), std::signbit(value)) << read[k];
        }
    }
}

}  // namespace
}  // namespace matrices
