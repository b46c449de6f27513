// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/worksheet/cells.h"
#include "engine/numbers/matrix.h"

namespace matrices {

// The 25 texts of a grid exactly as its cells hold them, as a spreadsheet
// takes a 5x5 range: five lines of five tab-separated texts, each line ended
// by a line feed.
std::string gridAsTabText(const CellAccess& cells, Grid grid);

// The grid in an HTML table in a UTF-8 document: a cell that reads as a
// number holds its value as spreadsheetNumber writes it, any other its text,
// escaped.
std::string gridAsHtmlTable(const CellAccess& cells, Grid grid);

// A double as a spreadsheet reads it whatever its locale: an integer of the
// shortest digits that give the double back, with "E" and the power of ten
// when it is not 0, and no decimal mark ("309234508994676E-15", "12").
std::string spreadsheetNumber(double value);

enum class Notation { Octave, NumPy, LaTeX };

// A double with the shortest digits that a correctly rounding reader reads
// back as that double, "." as the mark: "0.1", "-0.0", "1e20" ("1 \times
// 10^{20}" in LaTeX), the exponent without a plus sign or leading zeros.
std::string notationNumber(double value, Notation notation);

// The values as a matrix in another program's notation, row by row:
//   Octave: [1, 2, 3, 4, 5; ...; 21, 22, 23, 24, 25]
//   NumPy:  np.array([[1, 2, 3, 4, 5], ..., [21, 22, 23, 24, 25]], dtype=float),
//           one row a line
//   LaTeX:  a pmatrix, "1.5 \times 10^{-10}" for an exponent
std::string matrixAsNotation(const Matrix& values, Notation notation);

// The grid's cells read as a command reads them, in row-major order, as a
// matrix in the notation: the first cell that is no number, or is beyond
// the double range, throws the failure the command would.
std::string gridAsNotation(const CellAccess& cells, Grid grid, Notation notation);

// Whether grid R shows the values, each cell as a command writes it (also
// rounded to thousandths, as the product shows them), so that they are
// the values behind its texts.
bool resultsShow(const CellAccess& cells, const Matrix& values);

}  // namespace matrices
