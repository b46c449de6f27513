// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/determinant.h"

#include <array>

namespace matrices {

namespace {

// The lowest number of every non-empty set of numbers 1 to 5, looked up in
// one step with the standard library alone: any compiler builds it.
constexpr std::array<int, 32> lowestNumbers()
{
    std::array<int, 32> lowest{};
    for (IndexSet set = 1; set < 32; ++set) {
        // Number n is bit n - 1, so the set with bits 10100 gives 3. The search ends because the
        // loop starts at set 1; entry 0 stays 0.
        int number = 1;
        while ((set & (1u << (number - 1))) == 0)
            ++number;
        lowest[set] = number;
    }
    return lowest;
}

constexpr std::array<int, 32> kLowestNumber = lowestNumbers();

int first(IndexSet set) { return kLowestNumber[set]; }

constexpr int sizeOf(IndexSet set) { return set == 0 ? 0 : static_cast<int>(set & 1u) + sizeOf(set >> 1); }

// Clearing the lowest number must leave at most one bit. A set of one number passes too, so
// callers need at least two rows.
bool isPair(IndexSet set) { return (without(set, first(set)) & (without(set, first(set)) - 1)) == 0; }

// Every set of k numbers, for k from 0 to 5.
struct SetsOfSize {
    // Ten is the largest count, reached for sets of two and of three numbers.
    std::array<IndexSet, 10> sets{};
    int count = 0;
};

constexpr std::array<SetsOfSize, 6> setsBySize()
{
    std::array<SetsOfSize, 6> bySize{};
    for (IndexSet set = 0; set < 32; ++set) {
        SetsOfSize& same = bySize[static_cast<std::size_t>(sizeOf(set))];
        same.sets[static_cast<std::size_t>(same.count++)] = set;
    }
    return bySize;
}

constexpr std::array<SetsOfSize, 6> kSetsBySize = setsBySize();

}  // namespace

Extended SubDeterminants::of(IndexSet rows, IndexSet columns)
{
    if (kept(rows))
        return shared_[key(rows, columns)];
    if (isPair(rows))
        return pair(rows, columns);
    // The expansion reads its smaller determinants from shared_, so these must be stored first.
    // For all five rows this stores rows 4-5, then 3-5, then 2-5, with 10, 10 and 5 column sets.
    keep(without(rows, first(rows)));
    return expansion(rows, columns);
}

void SubDeterminants::keep(IndexSet rows)
{
    if (kept(rows))
        return;
    const SetsOfSize& columnSets = kSetsBySize[static_cast<std::size_t>(sizeOf(rows))];
    if (isPair(rows)) {
        for (int n = 0; n < columnSets.count; ++n)
            shared_[key(rows, columnSets.sets[n])] = pair(rows, columnSets.sets[n]);
    } else {
        keep(without(rows, first(rows)));
        for (int n = 0; n < columnSets.count; ++n)
            shared_[key(rows, columnSets.sets[n])] = expansion(rows, columnSets.sets[n]);
    }
    // One bit stands for each row set, at most bit 31, and is set only when every column set of
    // that size has its value.
    keptRows_ |= 1u << rows;
}

Extended SubDeterminants::pair(IndexSet rows, IndexSet columns) const
{
    const int r = first(rows), s = first(without(rows, r));
    const int p = first(columns), q = first(without(columns, p));
    const Extended firstProduct = element(r, p) * element(s, q);
    const Extended secondProduct = element(r, q) * element(s, p);
    return firstProduct - secondProduct;
}

Extended SubDeterminants::expansion(IndexSet rows, IndexSet columns) const
{
    const int r1 = first(rows);
    const IndexSet lowerRows = without(rows, r1);
    Extended sum = 0;
    // The sign follows the position among the columns present, not the column number: columns 2, 4
    // and 5 take plus, minus, plus.
    int t = 1;
    for (int c = 1; c <= 5; ++c) {
        if ((columns & (1u << (c - 1))) == 0)
            continue;
        const Extended term = shared_[key(lowerRows, without(columns, c))] * element(r1, c);
        // The first term is assigned, since adding a negative zero to the initial 0 would lose its
        // sign.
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

Extended determinant(const Matrix& a) { return SubDeterminants(a).of(kAllFive, kAllFive); }

Extended minor(const Matrix& a, int i, int j)
{
    // The result carries no cofactor sign; storeComatrix applies it from i + j. Each call starts a
    // new SubDeterminants, so nothing is reused between minors.
    return SubDeterminants(a).of(without(kAllFive, i), without(kAllFive, j));
}

}  // namespace matrices
