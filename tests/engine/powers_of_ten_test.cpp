// SPDX-License-Identifier: GPL-3.0-or-later
// The stored powers of ten and the scaling through them.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "exact_integer.h"
#include "float_environment.h"
#include "powers_of_ten.h"

namespace matrices {
namespace {

// An extended value as significand times 2^exponent, the significand's top bit set.
struct Decomposed {
    std::uint64_t significand;
    int exponent;
};

Decomposed decompose(long double value)
{
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

// Whether p = s 2^e is the extended value nearest to 10^k, ties to even.
// The neighbours of p lie half a unit away on each side, except below the
// bottom of a binade, where the unit is halved: in quarter units,
// (4s - 2) 2^(e-2) <= 10^k <= (4s + 2) 2^(e-2), with 4s - 1 at a binade's bottom.
::testing::AssertionResult isNearestToPowerOfTen(long double p, unsigned k)
{
    const Decomposed d = decompose(p);
    if (d.significand < (std::uint64_t{1} << 63))
        return ::testing::AssertionFailure() << "not a normal extended value";
    const bool binadeBottom = d.significand == (std::uint64_t{1} << 63);
    ExactInteger lower(d.significand - 1);
    lower.multiplyAdd(4, binadeBottom ? 3 : 2);
    ExactInteger upper(d.significand);
    upper.multiplyAdd(4, 2);
    ExactInteger power(1);
    power.multiplyByPowerOfTen(k);
    const int quarterExponent = d.exponent - 2;
    if (quarterExponent >= 0) {
        lower.shiftLeft(static_cast<std::size_t>(quarterExponent));
        upper.shiftLeft(static_cast<std::size_t>(quarterExponent));
    } else {
        power.shiftLeft(static_cast<std::size_t>(-quarterExponent));
    }
    const int belowLower = power.compare(lower);
    const int aboveUpper = power.compare(upper);
    if (belowLower < 0 || aboveUpper > 0)
        return ::testing::AssertionFailure() << "more than half a unit from 10^" << k;
    if ((belowLower == 0 || aboveUpper == 0) && (d.significand & 1) != 0)
        return ::testing::AssertionFailure() << "a tie for 10^" << k << " rounded to odd";
    return ::testing::AssertionSuccess();
}

TEST(PowersOfTenTest, EachStoredPowerIsTheNearestExtended)
{
    for (int k = 0; k <= 31; ++k)
        EXPECT_TRUE(isNearestToPowerOfTen(powerOfTen(k), static_cast<unsigned>(k)));
    for (int j = 1; j <= 15; ++j)
        EXPECT_TRUE(isNearestToPowerOfTen(powerOfTen32(j), static_cast<unsigned>(32 * j)));
    for (int h = 1; h <= 9; ++h)
        EXPECT_TRUE(isNearestToPowerOfTen(powerOfTen512(h), static_cast<unsigned>(512 * h)));
}

TEST(PowersOfTenTest, ExactUpToTenToThe27)
{
    long double exact = 1.0L;
    for (int k = 0; k <= 27; ++k, exact *= 10.0L)
        EXPECT_EQ(powerOfTen(k), exact) << "10^" << k;
}

// The check itself must tell a neighbour from the nearest value.
TEST(PowersOfTenTest, NearestCheckRejectsTheNeighbours)
{
    const long double p = powerOfTen512(9);
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafter(p, 0.0L), 4608));
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafter(p, HUGE_VALL), 4608));
    EXPECT_FALSE(isNearestToPowerOfTen(std::nextafter(powerOfTen(28), 0.0L), 28));
}

TEST(PowersOfTenTest, ScalingAppliesTheThreeFactorsInTurn)
{
    establishFloatEnvironment();
    EXPECT_EQ(scaleByPowerOfTen(3.0L, 0), 3.0L);
    EXPECT_EQ(scaleByPowerOfTen(7.0L, 5), 700000.0L);
    EXPECT_EQ(scaleByPowerOfTen(700000.0L, -5), 7.0L);
    // 74 * 10^14, then * 10^32: two roundings, one unit below the nearest double.
    std::uint64_t pattern = 0;
    const double scaled = static_cast<double>(scaleByPowerOfTen(74.0L, 46));
    std::memcpy(&pattern, &scaled, sizeof pattern);
    EXPECT_EQ(pattern, 0x49e033d7eca0adeeu);
    // 10^4999 uses all three: 10^7, 10^384, 10^4608; beyond the extended range.
    EXPECT_TRUE(std::isinf(scaleByPowerOfTen(1.0L, 4999)));
    EXPECT_TRUE(std::isfinite(scaleByPowerOfTen(1.0L, 4932)));
}

TEST(PowersOfTenTest, ScalingDownBelowTenToTheMinus5119GivesZero)
{
    EXPECT_GT(scaleByPowerOfTen(1e4000L, -5119), 0.0L);
    EXPECT_EQ(scaleByPowerOfTen(1e4000L, -5120), 0.0L);
    EXPECT_FALSE(std::signbit(scaleByPowerOfTen(1e4000L, -5120)));
    EXPECT_EQ(scaleByPowerOfTen(1e4000L, -1000000), 0.0L);
    // Far below the extended range, the quotients end in a zero.
    EXPECT_EQ(scaleByPowerOfTen(1.0L, -5119), 0.0L);
}

}  // namespace
}  // namespace matrices
