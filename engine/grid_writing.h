// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cells.h"

namespace matrices {

// The 25 texts of a grid exactly as its cells hold them, as a spreadsheet
// takes a 5x5 range: five lines of five tab-separated texts, each line ended
// by a line feed.
std::string gridAsTabText(const CellAccess& cells, Grid grid);

// The same texts in an HTML table, escaped, in a UTF-8 document.
std::string gridAsHtmlTable(const CellAccess& cells, Grid grid);

// A cell text that a command reads as a number, written with "." as its
// mark: the sign and every digit as typed, leading zeros of the integer part
// dropped ("0" when no digit is left), a mark without digits after it
// dropped, the exponent kept as typed when it has digits and dropped when
// it has none (it then leaves the value as it is). The exponent comes apart,
// letter included ("E-10"), empty when there is none.
struct PortableNumber {
    std::string mantissa;
    std::string exponent;
};

// Reads the text first as a command reads a cell, so that a text the command
// rejects throws the same failure.
PortableNumber portableNumber(const std::string& cellText);

enum class Notation { Octave, NumPy, LaTeX };

// The grid as a matrix in another program's notation, its cells read in
// row-major order through portableNumber: the first cell that is no number
// throws its failure.
//   Octave: [1, 2, 3, 4, 5; ...; 21, 22, 23, 24, 25]
//   NumPy:  np.array([[1, 2, 3, 4, 5], ..., [21, 22, 23, 24, 25]], dtype=float),
//           one row a line
//   LaTeX:  a pmatrix, "1.5 \times 10^{-10}" for an exponent
std::string gridAsNotation(const CellAccess& cells, Grid grid, Notation notation);

}  // namespace matrices
