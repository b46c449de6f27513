// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "matrix.h"

namespace matrices {

// An ascending list of k row or column numbers (1 to 5), k from 2 to 5.
struct IndexList {
    std::array<int, 5> index{};
    int count = 0;
};

// Rows or columns 1 to 5, and the same list without the one at a position.
IndexList allIndices();
IndexList without(const IndexList& list, int position);

// D(R; C), the sub-determinant of the 5x5 matrix on the rows R and columns C,
// in extended precision. For two rows (r, s) and columns (p, q) it is
// A(r,p)A(s,q) - A(r,q)A(s,p). For more, it is expanded along the first row
// r1: term t is D(R without r1; C without ct), evaluated whole, times
// A(r1, ct), and the terms are accumulated from the first one onwards,
// ((((t1 - t2) + t3) - t4) + t5). Every operation is rounded to extended
// precision, so this order fixes every bit of the result.
Extended subDeterminant(const Matrix& a, const IndexList& rows, const IndexList& columns);

// The determinant of the whole matrix, D((1..5); (1..5)), not yet rounded.
Extended determinant(const Matrix& a);

// The minor of element (i, j): D(rows 1 to 5 without i; columns without j).
Extended minor(const Matrix& a, int i, int j);

}  // namespace matrices
