// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a pasted text as a block of cell texts, in every form it may come
// in, and writing a block into a grid.
#include <optional>
#include <string>
#include <vector>

#include "engine/clipboard/block_paste.h"
#include "command_test_fixture.h"
#include "engine/clipboard/pasted_block.h"

namespace matrices {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Kind = PastedText::Kind;

// What a reading should give. Only the member that belongs to the kind is compared, so the other
// one stays empty and is never looked at.
struct Expected {
    Kind kind;
    Rows rows;            // for a block
    std::string oneText;  // for one text
};
// Together with one() below, keeps the table to a single call for each case; the rows are taken by
// value and moved in, since the caller has no further use for them.
Expected block(Rows rows) { return {Kind::Block, std::move(rows), {}}; }
Expected one(std::string text) { return {Kind::OneText, {}, std::move(text)}; }
// An unreadable text has nothing but its kind to check. This constant must stay above kReadCases,
// which copies it: objects of one source file are initialized in the order of their definitions.
const Expected kUnreadable{Kind::Unreadable, {}, {}};

// The form is only a label for failure messages, so two cases may share one, as the two called
// "matrix" do: one is a Python call, the other a LaTeX environment.
struct ReadCase {
    const char* form;
    std::string text;
    Expected expected;
};

// Checks the kind first, then the content that goes with it. What was left out of a block is not
// compared here; SaysWhatItLeftOut looks at those flags.
void expectRead(const ReadCase& c, const std::string& separator)
{
    // Adds the form to each failure below; without it, a failure would point to the same line for
    // every case of the table.
    SCOPED_TRACE(c.form);
    const PastedText pasted = readPastedText(c.text, separator);
    // A wrong kind makes the content meaningless, so the check stops here. ASSERT_EQ returns from
    // this function only, and the caller's loop goes on with the next case.
    ASSERT_EQ(pasted.kind, c.expected.kind);
    if (pasted.kind == Kind::Block) {
        EXPECT_EQ(pasted.block.rows, c.expected.rows);
    }
    if (pasted.kind == Kind::OneText) {
        EXPECT_EQ(pasted.oneText, c.expected.oneText);
    }
}

const ReadCase kReadCases[] = {
    // Rows on lines, as a spreadsheet puts them: values as they stand.
    {"tabs, LF", "1,5\t-2\n3\t4E2\n", block({{"1,5", "-2"}, {"3", "4E2"}})},
    {"tabs, CRLF", "1\t2\r\n3\t4\r\n", block({{"1", "2"}, {"3", "4"}})},
    {"tabs, CR", "1\t2\r3\t4", block({{"1", "2"}, {"3", "4"}})},
    {"tabs, no final line end", "1\t2\n3\t4", block({{"1", "2"}, {"3", "4"}})},
    {"tabs, blanks around values removed", "  1 \t 2,5  \n", block({{"1", "2,5"}})},
    {"tabs, empty and invalid values kept", "1\tabc\n1.5\t\n", block({{"1", "abc"}, {"1.5", ""}})},
    {"tabs, ragged rows", "1\t2\t3\n4\n5\t6\n", block({{"1", "2", "3"}, {"4"}, {"5", "6"}})},
    {"tabs, trailing empty lines", "1\t2\n\n\n", block({{"1", "2"}})},
    {"tabs, an empty last column", "1\t2\t\n3\t4\t\n", block({{"1", "2"}, {"3", "4"}})},
    {"tabs, an empty column inside stays", "1\t\t3\n4\t\t6\n", block({{"1", "", "3"}, {"4", "", "6"}})},
    {"tabs, blank lines around", "\n  \n1\t2\n3\t4\n \n\t\n", block({{"1", "2"}, {"3", "4"}})},
    {"tabs win over semicolons", "1;2\t3\n", block({{"1;2", "3"}})},
    {"tabs around brackets are rows", "[a]\t[b]\n", block({{"[a]", "[b]"}})},
    {"tabs, one value and an empty column", "1,5\t\n", one("1,5")},
    {"semicolons", "1,5; 2;3\r\n4;5;6", block({{"1,5", "2", "3"}, {"4", "5", "6"}})},
    {"semicolons, quoted", "\"1,5\";\"a;b\"\n3;4", block({{"1,5", "a;b"}, {"3", "4"}})},
    {"semicolons with & and brackets", "Q&A;1;2", block({{"Q&A", "1", "2"}})},
    {"semicolons in brackets", "[Q1;Q2]", block({{"[Q1", "Q2]"}})},
    {"one value a line", "1\n2,5\n 3 \n", block({{"1"}, {"2,5"}, {"3"}})},
    {"one word a line", "a\\\\b\nc&d\n", block({{"a\\\\b"}, {"c&d"}})},
    // Comma-separated values: "." becomes the separator.
    {"CSV", "1.5,-2\n3,4e-3\n", block({{"1,5", "-2"}, {"3", "4e-3"}})},
    {"CSV, quoted", "\"1.5\",\"2\"\r\n\"3\",4\r\n", block({{"1,5", "2"}, {"3", "4"}})},
    {"CSV with a header", "a,b\n1.5,2\n3,4\n", block({{"1,5", "2"}, {"3", "4"}})},
    {"CSV of words is no block", "a,b\nc d,e\n", kUnreadable},
    // Numbers aligned with blanks.
    {"aligned", "   4.0000  -1.5000\n   0.5000   2.0000\n", block({{"4,0000", "-1,5000"}, {"0,5000", "2,0000"}})},
    {"aligned under a name", "A =\n\n   1   2\n   3   4\n\n", block({{"1", "2"}, {"3", "4"}})},
    {"aligned with the separator", "1,5  2\n3  4,25\n", block({{"1,5", "2"}, {"3", "4,25"}})},
    {"aligned, one line is text", "1,5 2\nbonjour", kUnreadable},
    {"aligned, a short first row", "1 2\n3 4 5\n", block({{"1", "2"}, {"3", "4", "5"}})},
    {"aligned under labels, no corner", "  x  y\na 1  2\nb 3  4\n", block({{"1", "2"}, {"3", "4"}})},
    {"lines of words", "bonjour tout\nle monde", kUnreadable},
    // A header row, an index column.
    {"header of labels", "x\ty\n1\t2\n3\t4\n", block({{"1", "2"}, {"3", "4"}})},
    {"index of labels", "a\t1\t2\nb\t3\t4\n", block({{"1", "2"}, {"3", "4"}})},
    {"header and index", "\tx\ty\na\t1\t2\nb\t3\t4\n", block({{"1", "2"}, {"3", "4"}})},
    {"column and row numbers", "\t0\t1\n0\t1.5\t2\n1\t3\t4\n", block({{"1,5", "2"}, {"3", "4"}})},
    {"numbers in the first row stay", "0\t1\n0\t1.5\n", block({{"0", "1"}, {"0", "1,5"}})},
    {"an empty corner over numbers stays", "\t1\t2\n3\t4\t5\n", block({{"", "1", "2"}, {"3", "4", "5"}})},
    {"words only: no header", "a\tb\nc\td\n", block({{"a", "b"}, {"c", "d"}})},
    // "." in rows on lines.
    {"tabs, every value with '.'", "1.5\t-2.25\n3\t4e2\n", block({{"1,5", "-2,25"}, {"3", "4e2"}})},
    {"tabs, a value not a number", "1.5\tx\n", block({{"1.5", "x"}})},
    {"semicolons with '.'", "1.5;2\n", block({{"1,5", "2"}})},
    // Signs and grouping.
    {"minus sign in tabs", "\u22121,5\t2\n", block({{"-1,5", "2"}})},
    {"grouping blanks", "1\u00A0234,5\t1\u202F000\u202F000\n", block({{"1234,5", "1000000"}})},
    {"a grouping blank not between digits stays", "\u00A01\tx\u00A0y\n", block({{"\u00A01", "x\u00A0y"}})},
    {"minus in brackets", "[\u22121.5 2]", block({{"-1,5", "2"}})},
    {"grouping in brackets", "[1\u00A0000 2]", block({{"1000", "2"}})},
    {"minus in LaTeX", "\u22121 & 2 \\times 10^{\u22123}", block({{"-1", "2E-3"}})},
    // Octave / MATLAB: "." becomes the separator.
    {"Octave blanks", "[1 2; 3 4]", block({{"1", "2"}, {"3", "4"}})},
    {"Octave commas", "[1.5, -2; 3, 4e-3]", block({{"1,5", "-2"}, {"3", "4e-3"}})},
    {"Octave rows on lines", "[1 2\n 3 4\n]", block({{"1", "2"}, {"3", "4"}})},
    {"Octave semicolons and line ends", "[1 2;\r\n 3 4;]\n", block({{"1", "2"}, {"3", "4"}})},
    {"Octave statement end", "  [1 2 3];  ", block({{"1", "2", "3"}})},
    {"Octave column", "[1; 2; 3]", block({{"1"}, {"2"}, {"3"}})},
    {"Octave number forms", "[+.5 1. -0 1E+05]", block({{"+,5", "1,", "-0", "1E+05"}})},
    {"Octave assignment", "A = [1 2; 3 4];", block({{"1", "2"}, {"3", "4"}})},
    {"NumPy assignment", "x = np.array([[1, 2], [3, 4]])", block({{"1", "2"}, {"3", "4"}})},
    {"LaTeX assignment", "M = \\begin{pmatrix} 1 & 2 \\end{pmatrix};", block({{"1", "2"}})},
    // Nested lists.
    {"Python", "[[1, 2], [3, 4]]", block({{"1", "2"}, {"3", "4"}})},
    {"JSON, no blanks", "[[1.25,2],[3,4]]", block({{"1,25", "2"}, {"3", "4"}})},
    {"trailing commas", "[[1, 2,], [3, 4],]", block({{"1", "2"}, {"3", "4"}})},
    {"NumPy repr", "array([[1., 2.],\n       [3., 4.]])", block({{"1,", "2,"}, {"3,", "4,"}})},
    {"NumPy print", "[[ 1.5 -2. ]\n [ 3.   4. ]]", block({{"1,5", "-2,"}, {"3,", "4,"}})},
    {"np.array", "np.array([[1, 2], [3, 4]])", block({{"1", "2"}, {"3", "4"}})},
    {"numpy.array with dtype", "numpy.array([[1, 2], [3, 4]], dtype=float)", block({{"1", "2"}, {"3", "4"}})},
    {"matrix", "matrix([[1, 2],\n        [3, 4]])", block({{"1", "2"}, {"3", "4"}})},
    {"np.matrix, one row", "np.matrix([1, 2, 3])", block({{"1", "2", "3"}})},
    {"array with int dtype", "array([[1, 2]], dtype=int32)", block({{"1", "2"}})},
    {"exponents", "[[1e-05, 2.5E+10]]", block({{"1e-05", "2,5E+10"}})},
    // LaTeX.
    {"LaTeX body", "1 & 2 \\\\ 3 & 4", block({{"1", "2"}, {"3", "4"}})},
    {"LaTeX body, final \\\\", "1.5 & 2 \\\\\n3 & 4 \\\\\n", block({{"1,5", "2"}, {"3", "4"}})},
    {"pmatrix", "\\begin{pmatrix}\n1 & 2 \\\\\n3 & 4\n\\end{pmatrix}", block({{"1", "2"}, {"3", "4"}})},
    {"bmatrix", "\\begin{bmatrix} 1 & 2 \\end{bmatrix}", block({{"1", "2"}})},
    {"vmatrix", "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}", block({{"1", "2"}, {"3", "4"}})},
    {"matrix", "\\begin{matrix} 1 \\\\ 2 \\end{matrix}", block({{"1"}, {"2"}})},
    {"smallmatrix in \\left[ \\right]", "\\left[\\begin{smallmatrix}1 & 2\\\\3 & 4\\end{smallmatrix}\\right]",
     block({{"1", "2"}, {"3", "4"}})},
    {"equation*", "\\begin{equation*}\\left[\\begin{matrix}1 & 2\\end{matrix}\\right]\\end{equation*}",
     block({{"1", "2"}})},
    {"array, its columns skipped", "\\begin{array}{rr} 1 & 2 \\\\ \\hline 3 & 4 \\end{array}",
     block({{"1", "2"}, {"3", "4"}})},
    {"array in \\left( \\right)", "\\left( \\begin{array}{cc} 1 & 2 \\end{array} \\right)", block({{"1", "2"}})},
    {"in $$ $$", "$$\\begin{pmatrix} 1 & 2 \\end{pmatrix}$$", block({{"1", "2"}})},
    {"in \\[ \\]", "\\[ 1 & 2 \\]", block({{"1", "2"}})},
    {"times ten to the power", "1.5 \\times 10^{-10} & 2 \\cdot 10^3 & -1 \\times 10^{ +05 }",
     block({{"1,5E-10", "2E3", "-1E+05"}})},
    {"LaTeX ragged rows", "1 & 2 & 3 \\\\ 4", block({{"1", "2", "3"}, {"4"}})},
    {"an exponent of its own and a power", "\\begin{pmatrix} 1e5 \\times 10^{3} & 2 \\end{pmatrix}", kUnreadable},
    {"an exponent and a power, no environment", "1e5 \\times 10^{3} & 2", one("1e5 \\times 10^{3} & 2")},
    // One value, with or without its line end, and texts of no form.
    {"single value", "1,5", one("1,5")},
    {"single value, line end", "1,5\n", one("1,5")},
    {"single value, CRLF", "7\r\n", one("7")},
    {"single value, blanks kept", "\n  7 \r\n\r\n", one("  7 ")},
    {"single bracketed value", "[5]", one("[5]")},
    {"single nested value", "[[5]]", one("[[5]]")},
    {"empty text", "", one("")},
    {"plain words", "bonjour tout le monde", one("bonjour tout le monde")},
    {"a line of words and its line end", "bonjour, le monde\n", one("bonjour, le monde")},
    {"one line of commas", "1.5,2.5", one("1.5,2.5")},
    {"one line of aligned numbers", "1 000", one("1 000")},
    {"empty brackets", "[]", one("[]")},
    {"a word in brackets", "[1 abc]", kUnreadable},
    {"an expression in brackets", "[1-2 3]", kUnreadable},
    {"unclosed bracket", "[1 2\n 3 4", kUnreadable},
    {"text after the bracket", "[1 2] x", kUnreadable},
    {"two commas", "[1,, 2]", kUnreadable},
    {"three levels", "[[[1, 2]]]", kUnreadable},
    {"unknown call", "zeros([[1, 2]])", one("zeros([[1, 2]])")},
    {"call without closing", "np.array([[1, 2]]", kUnreadable},
    {"other keyword", "np.array([[1, 2]], copy=True)", kUnreadable},
    {"unknown environment", "\\begin{tabular}{cc} 1 & 2 \\end{tabular}", kUnreadable},
    {"LaTeX empty entry", "1 & & 2", one("1 & & 2")},
    {"LaTeX fraction", "\\frac{1}{2} & 1", one("\\frac{1}{2} & 1")},
    {"ampersand in words", "R&D", one("R&D")},
    {"inf and nan", "[inf, nan]", kUnreadable},
};

// Takes the whole table through one separator. A new form needs a line in the table, and so does a
// near miss of it that must stay out, as "[1 2] x" does for brackets and "zeros([[1, 2]])" for
// calls.
TEST(PastedBlockTest, ReadsEveryFormAndNothingElse)
{
    for (const ReadCase& c : kReadCases)
        expectRead(c, ",");
}

// Changes the separator while the texts stay alike, to show that the result follows the argument
// and not a fixed comma.
TEST(PastedBlockTest, TheMarkBecomesTheSeparatorWhateverItIs)
{
    // With "." as the separator the value keeps its period. The parentheses around Rows are
    // needed: the preprocessor splits macro arguments at commas inside braces, but not at those
    // inside parentheses.
    EXPECT_EQ(readPastedText("[1.5 2]", ".").block.rows, (Rows{{"1.5", "2"}}));
    // U+066B takes two bytes in UTF-8, so the replacement lengthens the value; overwriting the one
    // byte of the period would not do.
    EXPECT_EQ(readPastedText("[1.5 2]", "\u066B").block.rows, (Rows{{"1\u066B5", "2"}}));
    EXPECT_EQ(readPastedText("1.5\t2\n", "\u066B").block.rows, (Rows{{"1\u066B5", "2"}}));
    // With "." as the separator, a comma is no decimal mark of rows on lines.
    EXPECT_EQ(readPastedText("1,5\n2,5\n", ".").block.rows, (Rows{{"1", "5"}, {"2", "5"}}));
    // Rows on lines keep the user's own separator, and a mix as it stands.
    EXPECT_EQ(readPastedText("1.5\t2,5", ",").block.rows, (Rows{{"1.5", "2,5"}}));
}

// The two flags are independent of each other: a header alone, then a header with an index column,
// then neither.
TEST(PastedBlockTest, SaysWhatItLeftOut)
{
    const PastedText header = readPastedText("x\ty\n1\t2\n", ",");
    EXPECT_TRUE(header.block.headerLeftOut);
    EXPECT_FALSE(header.block.indexLeftOut);
    // The corner is empty, the first row counts 0, 1 and the first column starts at 0, so both are
    // taken as numbering and only 1 and 2 remain as values. In the table, an empty corner over 1
    // and 2 stays in the block.
    const PastedText both = readPastedText("\t0\t1\n0\t1\t2\n", ",");
    EXPECT_TRUE(both.block.headerLeftOut);
    EXPECT_TRUE(both.block.indexLeftOut);
    const PastedText none = readPastedText("1\t2\n", ",");
    EXPECT_FALSE(none.block.headerLeftOut || none.block.indexLeftOut);
}

// Line ends go from both ends of the text, while tabs and blanks stay: "\n\t7 \n" becomes "\t7 ".
TEST(PastedBlockTest, APastedLineLosesItsLineEndsAndNothingElse)
{
    EXPECT_EQ(pastedLine("1,5\r\n"), "1,5");
    EXPECT_EQ(pastedLine("\n\t7 \n"), "\t7 ");
    EXPECT_EQ(pastedLine("1,5"), "1,5");
    // A line end between two values means that the text is no single line. It then comes back
    // untouched, its final line end included.
    EXPECT_EQ(pastedLine("1\n2\n"), "1\n2\n");
}

// Only the values that can land are kept, however long the text; the size
// counts every row and column.
TEST(PastedBlockTest, AHugeBlockKeepsWhatCanLandAndCountsTheRest)
{
    // Seven columns and a thousand rows exceed both limits, so the kept part and the counted size
    // differ in each direction.
    std::string lines;
    for (int i = 0; i < 1000; ++i)
        lines += "1\t2\t3\t4\t5\t6\t7\n";
    const PastedText pasted = readPastedText(lines, ",");
    // Must be fatal: rows[0] is indexed below, and a text of another kind might have no rows.
    ASSERT_EQ(pasted.kind, Kind::Block);
    // The counts come from the totals of the reading, not from the size of rows, which stops at
    // kKeptRows.
    EXPECT_EQ(pasted.block.rowCount(), 1000);
    EXPECT_EQ(pasted.block.columnCount(), 7);
    EXPECT_EQ(pasted.block.rows.size(), static_cast<std::size_t>(PastedBlock::kKeptRows));
    EXPECT_EQ(pasted.block.rows[0].size(), static_cast<std::size_t>(PastedBlock::kKeptColumns));

    // The same limit for the bracket form, whose rows end at semicolons. The text closes with "1
    // 2; ]", and the last semicolon must not open an empty row: 1000 rows are expected, not 1001.
    std::string brackets = "[";
    for (int i = 0; i < 1000; ++i)
        brackets += "1 2; ";
    const PastedText octave = readPastedText(brackets + "]", ",");
    ASSERT_EQ(octave.kind, Kind::Block);
    EXPECT_EQ(octave.block.rowCount(), 1000);
    EXPECT_EQ(octave.block.columnCount(), 2);
    EXPECT_EQ(octave.block.rows.size(), static_cast<std::size_t>(PastedBlock::kKeptRows));
}

// Unlike readPastedText, which strips the blanks around values in rows on lines, this reading
// leaves each text as it stands: "  7 " keeps its three blanks and the empty text between two tabs
// keeps its place. The final line end adds no row.
TEST(PastedBlockTest, AGridCopyKeepsEveryTextWhole)
{
    EXPECT_EQ(readGridCopy("  7 \t\tabc\n1,5\t x\n").rows, (Rows{{"  7 ", "", "abc"}, {"1,5", " x"}}));
}

TEST(PastedBlockTest, ColumnCountIsTheLongestRow)
{
    // The rows have 1, 3 and 0 values: the longest gives the width, and the empty one still counts
    // as a row. No totals are set here, so both counts must come from the rows themselves.
    PastedBlock block{{{"1"}, {"1", "2", "3"}, {}}};
    EXPECT_EQ(block.rowCount(), 3);
    EXPECT_EQ(block.columnCount(), 3);
}

// Adds nothing to CommandTest; it only gives the pasting tests a suite name of their own.
class BlockPasteTest : public CommandTest {};

TEST_F(BlockPasteTest, FillsRightAndDownFromTheStartCellAndLeavesTheRest)
{
    // Every cell gets a different text, so a value written to a wrong cell, or a neighbour that
    // was cleared, shows in the comparison.
    setGrid(Grid::N, GridTexts{"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9", "n10", "n11", "n12",
                               "n13", "n14", "n15", "n16", "n17", "n18", "n19", "n20", "n21", "n22", "n23", "n24"});
    // Taken before the paste and then changed in just four places, so the final check also covers
    // every cell that the paste must leave alone.
    AllTexts expected = allTexts();
    // The block fits exactly: three columns from column 3 end at 5, and two rows from row 4 end at
    // 5. Its second row has a single value, so the cells in columns 4 and 5 of row 5 must keep
    // their texts and not become empty.
    pasteBlock(cells, cellIndex(Grid::N, 4, 3), PastedBlock{{{"1", "2", "3"}, {"4"}}});
    expected[cellIndex(Grid::N, 4, 3)] = "1";
    expected[cellIndex(Grid::N, 4, 4)] = "2";
    expected[cellIndex(Grid::N, 4, 5)] = "3";
    expected[cellIndex(Grid::N, 5, 3)] = "4";
    EXPECT_EQ(allTexts(), expected);
}

TEST_F(BlockPasteTest, AWholeGridFromA11)
{
    PastedBlock block;
    for (int i = 0; i < 5; ++i) {
        block.rows.emplace_back();
        // Each value spells its own row and column: i = 2 and j = 3 give 10 * 3 + 3 + 1 = 34,
        // which belongs in row 3, column 4. Swapping rows and columns would put 43 there.
        for (int j = 0; j < 5; ++j)
            block.rows.back().push_back(std::to_string(10 * (i + 1) + j + 1));
    }
    pasteBlock(cells, cellIndex(Grid::M, 1, 1), block);
    EXPECT_EQ(text(Grid::M, 1, 1), "11");
    EXPECT_EQ(text(Grid::M, 3, 4), "34");
    EXPECT_EQ(text(Grid::M, 5, 5), "55");
}

// The start is a cell index as cellIndex returns it, and the message is the complete text
// expected, full stop included.
struct TooBigCase {
    int start;
    PastedBlock block;
    const char* message;
};

// Sets the flag by hand, as if a header had been read and dropped, because the failure message
// then gains a second sentence. Works on its own copy, so a block can be built in place.
PastedBlock withHeaderLeftOut(PastedBlock block)
{
    block.headerLeftOut = true;
    return block;
}

// Claims a size without building it: two short rows stay in the block while the totals say
// otherwise. With counted(50000000, 1) the two rows would fit from a11, so the paste fails only if
// the totals decide, and the message must quote 50000000.
PastedBlock counted(int rows, int columns)
{
    PastedBlock block{{{"1"}, {"2"}}};
    block.rowTotal = rows;
    block.columnTotal = columns;
    return block;
}

TEST_F(BlockPasteTest, ABlockThatDoesNotFitWritesNothingAndSaysWhy)
{
    const std::vector<std::string> five(5, "1");
    // Most blocks go over the edge in one direction by a single row or column: five rows from a21
    // would end at row 6, and three columns from b54 at column 6. The header case starts at a22
    // and goes over in both. The sizes also cover the singular and plural of "ligne" and
    // "colonne", and the cell names cover both grids, a for M and b for N.
    const TooBigCase cases[] = {
        {cellIndex(Grid::M, 2, 2), withHeaderLeftOut(PastedBlock{Rows(5, five)}),
         "Le bloc collé (5 lignes, 5 colonnes) ne tient pas dans la matrice à partir de a22. "
         "Sa ligne d'en-tête a été laissée de côté."},
        {cellIndex(Grid::M, 1, 1), counted(50000000, 1),
         "Le bloc collé (50000000 lignes, 1 colonne) ne tient pas dans la matrice à partir de a11."},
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
        // Taken anew for each case, so that a case is judged by its own paste alone.
        const AllTexts before = allTexts();
        try {
            pasteBlock(cells, c.start, c.block);
            // Reached only when pasteBlock returns normally. ADD_FAILURE does not stop the test,
            // so the grids are still compared for this case and the remaining cases still run.
            ADD_FAILURE() << "the paste did not fail";
        } catch (const Failure& failure) {
            // Compared as a whole, so the size, the start cell and the sentence about the header
            // must all agree.
            EXPECT_EQ(failure.message(), c.message);
            // The full stop is the text's own: the error box adds none.
            EXPECT_EQ(errorBoxText(failure.message()), c.message);
        }
        // Stands after the try block so that it runs whether the paste failed or not. All the
        // texts are compared, so a paste that wrote the values that fit before it failed would be
        // caught here.
        EXPECT_EQ(allTexts(), before);
    }
}

}  // namespace
}  // namespace matrices
