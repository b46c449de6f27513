// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace matrices {

// A block of cell texts taken from a pasted text, row by row; rows may hold
// different numbers of values. A block read from a text keeps the values of
// its first kKeptRows rows and kKeptColumns columns only, enough for any
// block that fits a grid; its size counts all of them.
struct PastedBlock {
    static constexpr int kKeptRows = 6;
    static constexpr int kKeptColumns = 6;

    std::vector<std::vector<std::string>> rows;
    // The size of the whole block, when it holds more than `rows` keeps.
    int rowTotal = 0;
    int columnTotal = 0;
    // What the reading left out of the text: a row of column headers, a
    // column of row labels.
    bool headerLeftOut = false;
    bool indexLeftOut = false;

    int rowCount() const;
    // The length of the longest row.
    int columnCount() const;
};

// What a pasted text is to the grid it is pasted into.
struct PastedText {
    enum class Kind {
        Block,       // several values: `block`
        OneText,     // one value or a line of ordinary text: `oneText`
        Unreadable,  // looks like a matrix (several lines, brackets) in no form
    };
    Kind kind = Kind::OneText;
    PastedBlock block;
    // For OneText: the text without the line ends and blank lines around it.
    std::string oneText;
};

// Reads a pasted text in one of the forms other programs put on the
// clipboard, around it blank lines, or a "NAME =" line, left out:
// - Octave/MATLAB brackets, "[1 2; 3 4]" or "[1, 2; 3, 4]", rows also on
//   lines of their own;
// - nested lists, "[[1, 2], [3, 4]]", also inside "array(...)",
//   "np.array(...)", "matrix(...)" (a dtype after the list is allowed), and
//   with blanks instead of commas as NumPy prints them;
// - a LaTeX matrix body "1 & 2 \\ 3 & 4", alone or inside
//   \begin{pmatrix} ... \end{pmatrix} (or bmatrix, Bmatrix, vmatrix, Vmatrix,
//   matrix, smallmatrix, array), within \left( ... \right), $ $, $$ $$,
//   \[ \] or an equation environment, "M \times 10^{E}" standing for an
//   exponent;
//   each of them also as "NAME = ...;";
// - else rows on lines (LF, CRLF or CR): values separated by tabs, else by
//   semicolons, else one number a line, else by commas (numbers with "."),
//   else by blanks (aligned numbers, as Octave, NumPy and pandas print
//   them), else one value a line; each value as it stands, blanks around it
//   removed, quotes around a semicolon or comma field too.
// In the bracket, list and LaTeX forms every value is a decimal number with
// "." as its mark, which becomes `separator`. Rows on lines whose values all
// read as numbers with "." get `separator` too. In every form a number may
// have U+2212 as its minus and U+00A0 or U+202F between its digits, which
// go. A first row none of whose values is a number, or a row of column
// numbers 0, 1, 2... over an empty corner, is left out; so is a first column
// of labels, or of row numbers 0, 1, 2... under such a corner; and empty
// columns at the right.
PastedText readPastedText(std::string_view text, const std::string& separator);

// A text pasted into one field: its one line that holds more than blanks,
// without the line ends and blank lines around it; any other text whole.
std::string_view pastedLine(std::string_view text);

// A grid's copy as gridAsTabText writes it, each text kept whole, its
// blanks included.
PastedBlock readGridCopy(std::string_view text);

}  // namespace matrices
