// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace matrices {

// A block of cell texts taken from a pasted text, row by row; rows may hold
// different numbers of values.
struct PastedBlock {
    std::vector<std::vector<std::string>> rows;

    int rowCount() const { return static_cast<int>(rows.size()); }
    // The length of the longest row.
    int columnCount() const;
};

// Reads a pasted text as a block of values, in one of the forms other
// programs put on the clipboard:
// - rows on lines (LF, CRLF or CR, a final line end optional), values
//   separated by tabs, else by semicolons, else one value a line; each value
//   is kept as it stands, only the blanks around it removed;
// - Octave/MATLAB brackets, "[1 2; 3 4]" or "[1, 2; 3, 4]", rows also on
//   lines of their own;
// - nested lists, "[[1, 2], [3, 4]]", also inside "array(...)",
//   "np.array(...)", "matrix(...)" (a dtype after the list is allowed), and
//   with blanks instead of commas as NumPy prints them;
// - a LaTeX matrix body "1 & 2 \\ 3 & 4", alone or inside
//   \begin{pmatrix} ... \end{pmatrix} (or bmatrix, Bmatrix, vmatrix, Vmatrix,
//   matrix, array), "M \times 10^{E}" standing for an exponent.
// In the bracket, list and LaTeX forms every value must be a decimal number
// with "." as its mark, which becomes `separator`; nothing else of it
// changes. Gives nothing for a single value or a text in none of the forms.
std::optional<PastedBlock> readPastedBlock(std::string_view text, const std::string& separator);

// A grid's copy as gridAsTabText writes it, each text kept whole, its
// blanks included.
PastedBlock readGridCopy(std::string_view text);

}  // namespace matrices
