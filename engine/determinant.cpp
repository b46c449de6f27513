// SPDX-License-Identifier: GPL-3.0-or-later
#include "determinant.h"

#include <array>

namespace matrices {

namespace {

// The lowest number of every non-empty set of numbers 1 to 5, looked up in
// one step with the standard library alone: any compiler builds it.
constexpr std::array<int, 32> lowestNumbers()
{
    std::array<int, 32> lowest{};
    // Set 0 is left out because the search below would find no bit to stop at; its entry stays 0.
    // Set 0b10100 gives 3.
    for (IndexSet set = 1; set < 32; ++set) {
        int number = 1;
        while ((set & (1u << (number - 1))) == 0)
            ++number;
        lowest[set] = number;
    }
    return lowest;
}

constexpr std::array<int, 32> kLowestNumber = lowestNumbers();

int first(IndexSet set) { return kLowestNumber[set]; }

}  // namespace

Extended SubDeterminants::of(IndexSet rows, IndexSet columns)
{
    const int k = key(rows, columns);
    if (known_[k])
        return shared_[k];
    // Returned as evaluated, not read back from the table, which would wait
    // for the store of its ten bytes to complete.
    const Extended value = expand(rows, columns);
    shared_[k] = value;
    known_[k] = true;
    return value;
}

Extended SubDeterminants::once(IndexSet rows, IndexSet columns)
{
    const int k = key(rows, columns);
    return known_[k] ? shared_[k] : expand(rows, columns);
}

Extended SubDeterminants::expand(IndexSet rows, IndexSet columns)
{
    const int r1 = first(rows);
    const IndexSet lowerRows = without(rows, r1);
    if ((lowerRows & (lowerRows - 1)) == 0) {
        const int r = r1, s = first(lowerRows);
        const int p = first(columns), q = first(without(columns, p));
        const Extended firstProduct = element(r, p) * element(s, q);
        const Extended secondProduct = element(r, q) * element(s, p);
        return firstProduct - secondProduct;
    }
    Extended sum = 0;
    int t = 1;
    for (int c = 1; c <= 5; ++c) {
        if ((columns & (1u << (c - 1))) == 0)
            continue;
        const Extended minorOfTerm = of(lowerRows, without(columns, c));
        const Extended term = minorOfTerm * element(r1, c);
        if (t == 1)
            sum = term;
        else if (t % 2 == 0)
            sum = sum - term;
        else
            sum = sum + term;
        ++t;
    }
    return sum;
}

Extended determinant(const Matrix& a) { return SubDeterminants(a).once(kAllFive, kAllFive); }

Extended minor(const Matrix& a, int i, int j)
{
    return SubDeterminants(a).once(without(kAllFive, i), without(kAllFive, j));
}

}  // namespace matrices
