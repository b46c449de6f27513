// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a grid for the clipboard: its texts as they stand (tab text, HTML
// table), or read as numbers in another program's notation.
#include "command_test_fixture.h"
#include "grid_writing.h"
#include "pasted_block.h"

namespace matrices {
namespace {

class GridWritingTest : public CommandTest {
protected:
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
    EXPECT_EQ(html.rfind("<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr><td>", 0), 0u);
    EXPECT_NE(html.find("<tr><td>&lt;b&gt;&amp;&quot;é&quot;&lt;/b&gt;</td><td>12</td><td>13</td>"
                        "<td>14</td><td>15</td></tr>\n<tr><td>21</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>55</td></tr>\n</table></body></html>\n"), std::string::npos);
}

struct NumberCase {
    const char* text;
    const char* mantissa;
    const char* exponent;
};

TEST_F(GridWritingTest, APortableNumberKeepsEveryDigitTyped)
{
    const NumberCase cases[] = {
        {"12", "12", ""},
        {"-3,5", "-3.5", ""},
        {"+,5", "+0.5", ""},
        {"1,", "1", ""},
        {",", "0", ""},
        {"-,", "-0", ""},
        {"-0", "-0", ""},
        {"  7 ", "7", ""},
        {"007,250", "7.250", ""},
        {"000", "0", ""},
        {"1,5E3", "1.5", "E3"},
        {"2e-3", "2", "e-3"},
        {"1E+05", "1", "E+05"},
        {"1E", "1", ""},
        {"1E+", "1", ""},
        {",E5", "0", "E5"},
        {"2,177151620466105", "2.177151620466105", ""},
        {"1,7976931348623157E308", "1.7976931348623157", "E308"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const PortableNumber number = portableNumber(c.text);
        EXPECT_EQ(number.mantissa, c.mantissa);
        EXPECT_EQ(number.exponent, c.exponent);
    }
}

TEST_F(GridWritingTest, APortableNumberFailsAsTheCommandWouldOnTheSameText)
{
    for (const char* text : {"", "abc", "1.5", "\t5", "1E400", "1E5000"}) {
        SCOPED_TRACE(text);
        std::string expected;
        set(Grid::M, 1, 1, text);
        try {
            sheet.SommeClick();
        } catch (const Failure& failure) {
            establishFloatEnvironment();
            expected = failure.message();
        }
        ASSERT_FALSE(expected.empty());
        try {
            portableNumber(text);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            establishFloatEnvironment();
            EXPECT_EQ(failure.message(), expected);
        }
    }
}

TEST_F(GridWritingTest, Notations)
{
    setNumbered(Grid::N);
    set(Grid::N, 1, 1, "-1,5");
    set(Grid::N, 1, 2, "2,5E-10");
    EXPECT_EQ(gridAsNotation(cells, Grid::N, Notation::Octave),
              "[-1.5, 2.5E-10, 13, 14, 15; 21, 22, 23, 24, 25; 31, 32, 33, 34, 35; 41, 42, 43, 44, 45; "
              "51, 52, 53, 54, 55]");
    EXPECT_EQ(gridAsNotation(cells, Grid::N, Notation::NumPy),
              "np.array([[-1.5, 2.5E-10, 13, 14, 15],\n"
              "          [21, 22, 23, 24, 25],\n"
              "          [31, 32, 33, 34, 35],\n"
              "          [41, 42, 43, 44, 45],\n"
              "          [51, 52, 53, 54, 55]], dtype=float)");
    EXPECT_EQ(gridAsNotation(cells, Grid::N, Notation::LaTeX),
              "\\begin{pmatrix}\n"
              "-1.5 & 2.5 \\times 10^{-10} & 13 & 14 & 15 \\\\\n"
              "21 & 22 & 23 & 24 & 25 \\\\\n"
              "31 & 32 & 33 & 34 & 35 \\\\\n"
              "41 & 42 & 43 & 44 & 45 \\\\\n"
              "51 & 52 & 53 & 54 & 55\n"
              "\\end{pmatrix}");
}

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

// What is written reads back as a block holding the grid's own texts, for
// texts in the general format such as a command writes.
TEST_F(GridWritingTest, EveryFormatReadsBackAsTheSameTexts)
{
    const GridTexts texts{"0",    "1",     "-2,5",   "0,333333333333333", "1E15",
                          "1,5E-10", "-0,0005", "2,5E300", "12345678,9",     "-1234,5",
                          "9,998E-206", "4,94065645841247E-324", "1E308", "0,001", "100",
                          "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"};
    setGrid(Grid::R, texts);
    const std::string written[] = {
        gridAsTabText(cells, Grid::R),
        gridAsNotation(cells, Grid::R, Notation::Octave),
        gridAsNotation(cells, Grid::R, Notation::NumPy),
        gridAsNotation(cells, Grid::R, Notation::LaTeX),
    };
    for (const std::string& text : written) {
        SCOPED_TRACE(text);
        const PastedText pasted = readPastedText(text, ",");
        ASSERT_EQ(pasted.kind, PastedText::Kind::Block);
        const PastedBlock* block = &pasted.block;
        ASSERT_EQ(block->rowCount(), 5);
        GridTexts read;
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(block->rows[i].size(), 5u);
            for (int j = 0; j < 5; ++j)
                read[5 * i + j] = block->rows[i][j];
        }
        EXPECT_EQ(read, texts);
    }
}

}  // namespace
}  // namespace matrices
