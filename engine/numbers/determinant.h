// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "engine/numbers/matrix.h"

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
// bit. An expansion needs D(R without r1; C') for every C' of k - 1 columns,
// and several expansions need the same ones: they are evaluated once, the
// whole row set at a time, and kept in a table. A D(R; C) is the same
// operations on the same operands wherever it occurs, so sharing it changes
// no bit.
class SubDeterminants {
public:
    explicit SubDeterminants(const Matrix& a) : a_(a) {}

    // Taken from the table when its row set is kept there; else evaluated,
    // and not kept, since no later evaluation asks for a D(R; C) of such a
    // row set (the whole determinant, a cofactor's minor).
    Extended of(IndexSet rows, IndexSet columns);

private:
    // Evaluates and keeps D(rows; C) for every set C of as many columns,
    // after keeping the row set below it.
    void keep(IndexSet rows);
    Extended pair(IndexSet rows, IndexSet columns) const;
    // The expansion along the first row, its terms' minors from the table.
    Extended expansion(IndexSet rows, IndexSet columns) const;
    Extended element(int r, int c) const { return Extended(a_[elementIndex(r, c)]); }

    static constexpr int key(IndexSet rows, IndexSet columns) { return static_cast<int>(rows * 32 + columns); }
    bool kept(IndexSet rows) const { return (keptRows_ >> rows & 1u) != 0; }

    const Matrix& a_;
    std::array<Extended, 32 * 32> shared_;
    // Bit R is set once D(R; C) is in the table for every C.
    std::uint32_t keptRows_ = 0;
};

// The determinant of the whole matrix, D((1..5); (1..5)), not yet rounded.
Extended determinant(const Matrix& a);

// The minor of element (i, j): D(rows 1 to 5 without i; columns without j).
Extended minor(const Matrix& a, int i, int j);

}  // namespace matrices
