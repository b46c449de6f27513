// SPDX-License-Identifier: GPL-3.0-or-later
// The table of shared minors against the expansion evaluated in place: the
// recursive rule, every sub-determinant evaluated whole where it occurs,
// must give the same extended value, to the last bit and the sign of a zero,
// for the determinant and for each of the 25 minors.
#include <array>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engine/numbers/determinant.h"
#include "engine/numbers/float_environment.h"

namespace matrices {
namespace {

// D(R; C) evaluated in place, R and C ascending lists of k numbers.
struct List {
    std::array<int, 5> number{};
    int count = 0;
};

List withoutPosition(const List& list, int position)
{
    List rest;
    for (int t = 0; t < list.count; ++t)
        if (t != position)
            rest.number[rest.count++] = list.number[t];
    return rest;
}

Extended inPlace(const Matrix& a, const List& rows, const List& columns)
{
    auto element = [&](int r, int c) { return Extended(a[elementIndex(r, c)]); };
    if (rows.count == 2) {
        const int r = rows.number[0], s = rows.number[1];
        const int p = columns.number[0], q = columns.number[1];
        const Extended first = element(r, p) * element(s, q);
        const Extended second = element(r, q) * element(s, p);
        return first - second;
    }
    const int r1 = rows.number[0];
    const List lowerRows = withoutPosition(rows, 0);
    Extended sum = inPlace(a, lowerRows, withoutPosition(columns, 0)) * element(r1, columns.number[0]);
    for (int t = 1; t < columns.count; ++t) {
        const Extended term = inPlace(a, lowerRows, withoutPosition(columns, t)) * element(r1, columns.number[t]);
        sum = t % 2 == 1 ? sum - term : sum + term;
    }
    return sum;
}

const List kAll{{1, 2, 3, 4, 5}, 5};

// Equal values, and for zeros the same sign (a zero keeps its sign when
// converted to a double).
::testing::AssertionResult sameValue(Extended shared, Extended reference)
{
    if (shared == reference && std::signbit(static_cast<double>(shared)) == std::signbit(static_cast<double>(reference)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(shared) << " instead of "
                                         << static_cast<double>(reference);
}

// Matrices whose sub-determinants round at every level: integers of up to
// six digits, doubles of every magnitude between 1e-30 and 1e30, zeros of
// both signs, and rows that repeat or nearly repeat another row.
Matrix randomMatrix(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> integer(-999999, 999999);
    std::uniform_real_distribution<double> exponent(-30.0, 30.0);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    Matrix a{};
    const int shape = kind(random);
    for (double& x : a) {
        switch (shape) {
        case 0: x = integer(random); break;
        case 1: x = mantissa(random) * std::pow(10.0, exponent(random)); break;
        case 2: x = random() % 3 == 0 ? (random() % 2 ? 0.0 : -0.0) : mantissa(random); break;
        default: x = mantissa(random); break;
        }
    }
    if (shape == 4)  // row 5 is row 1 plus row 2, plus a little
        for (int c = 1; c <= 5; ++c)
            a[elementIndex(5, c)] = a[elementIndex(1, c)] + a[elementIndex(2, c)] + 1e-6 * mantissa(random);
    if (shape == 5)  // rows 2 and 4 equal
        for (int c = 1; c <= 5; ++c)
            a[elementIndex(4, c)] = a[elementIndex(2, c)];
    return a;
}

TEST(SharedMinors, GiveTheValuesOfTheExpansionInPlace)
{
    establishFloatEnvironment();
    std::mt19937_64 random(20261222);
    for (int n = 0; n < 3000; ++n) {
        const Matrix a = randomMatrix(random);
        ASSERT_TRUE(sameValue(determinant(a), inPlace(a, kAll, kAll))) << "matrix " << n;
        SubDeterminants table(a);
        EXPECT_TRUE(sameValue(table.of(kAllFive, kAllFive), inPlace(a, kAll, kAll))) << "matrix " << n;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                const Extended reference = inPlace(a, withoutPosition(kAll, i - 1), withoutPosition(kAll, j - 1));
                ASSERT_TRUE(sameValue(table.of(without(kAllFive, i), without(kAllFive, j)), reference))
                    << "matrix " << n << ", minor (" << i << ", " << j << ")";
                ASSERT_TRUE(sameValue(minor(a, i, j), reference)) << "matrix " << n;
            }
    }
}

}  // namespace
}  // namespace matrices
