// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>

#include "matrix.h"

namespace matrices {

// A set of row or column numbers 1 to 5: bit n - 1 stands for number n. The
// numbers of a set are always taken in ascending order.
using IndexSet = unsigned;

inline constexpr IndexSet kAllFive = 0b11111;

constexpr IndexSet without(IndexSet set, int number) { return set & ~(1u << (number - 1)); }

// The sub-determinants D(R; C) of one 5x5 matrix A, for a set R of k rows and
// a set C of k columns, k from 2 to 5, in extended precision:
//
// - two rows (r, s) and columns (p, q): A(r,p)A(s,q) - A(r,q)A(s,p), the first
//   product, then the second, then their difference;
// - more: expansion along the first row r1 of R. Term t is D(R without r1;
//   C without ct), evaluated whole, times A(r1, ct), and the terms are
//   accumulated from the first one onwards, ((((t1 - t2) + t3) - t4) + t5).
//
// Every operation is rounded to extended precision, so this order fixes every
// bit. A D(R; C) that several expansions need is evaluated the first time and
// then taken from the table of shared minors: it is the same operations on the
// same operands wherever it occurs, so sharing it changes no bit. The table
// reads the matrix as it is when each D(R; C) is first evaluated.
class SubDeterminants {
public:
    explicit SubDeterminants(const Matrix& a) : a_(a) {}

    Extended of(IndexSet rows, IndexSet columns);
    // The same for a D(R; C) that no later evaluation asks for, such as the
    // whole determinant or a cofactor's minor: taken from the table when it
    // is there, else evaluated without being kept, which spares storing it.
    Extended once(IndexSet rows, IndexSet columns);

private:
    Extended expand(IndexSet rows, IndexSet columns);
    Extended element(int r, int c) const { return Extended(a_[elementIndex(r, c)]); }

    static constexpr int key(IndexSet rows, IndexSet columns) { return static_cast<int>(rows * 32 + columns); }

    const Matrix& a_;
    std::array<Extended, 32 * 32> shared_;
    std::bitset<32 * 32> known_;
};

// The determinant of the whole matrix, D((1..5); (1..5)), not yet rounded.
Extended determinant(const Matrix& a);

// The minor of element (i, j): D(rows 1 to 5 without i; columns without j).
Extended minor(const Matrix& a, int i, int j);

}  // namespace matrices
