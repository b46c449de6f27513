// SPDX-License-Identifier: GPL-3.0-or-later
// The stored powers of ten and the scaling through them.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/numbers/exact_integer.h"
#include "engine/numbers/float_environment.h"
#include "engine/numbers/powers_of_ten.h"

namespace matrices {
namespace {

// An extended value as significand times 2^exponent, the significand's top bit set.
struct Decomposed {
    std::uint64_t significand;
    int exponent;
};

Decomposed decompose(Extended value)
{
    constexpr int kBias = 16383;
    return {value.significand(), (value.signExponent() & 0x7FFF) - kBias - 63};
}

// The neighbours of a positive normal value inside its binade.
Extended below(Extended value) { return Extended::fromBits(value.signExponent(), value.significand() - 1); }
Extended above(Extended value) { return Extended::fromBits(value.signExponent(), value.significand() + 1); }

// Whether p = s 2^e is the extended value nearest to 10^k, ties to even.
// The neighbours of p lie half a unit away on each side, except below the
// bottom of a binade, where the unit is halved: in quarter units,
// (4s - 2) 2^(e-2) <= 10^k <= (4s + 2) 2^(e-2), with 4s - 1 at a binade's bottom.
::testing::AssertionResult isNearestToPowerOfTen(Extended p, unsigned k)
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
    Extended exact = 1;
    for (int k = 0; k <= 27; ++k, exact = exact * Extended(10))
        EXPECT_EQ(powerOfTen(k), exact) << "10^" << k;
}

// The check itself must tell a neighbour from the nearest value.
TEST(PowersOfTenTest, NearestCheckRejectsTheNeighbours)
{
    const Extended p = powerOfTen512(9);
    EXPECT_FALSE(isNearestToPowerOfTen(below(p), 4608));
    EXPECT_FALSE(isNearestToPowerOfTen(above(p), 4608));
    EXPECT_FALSE(isNearestToPowerOfTen(below(powerOfTen(28)), 28));
}

TEST(PowersOfTenTest, ScalingAppliesTheThreeFactorsInTurn)
{
    establishFloatEnvironment();
    EXPECT_EQ(scaleByPowerOfTen(Extended(3), 0, powerTables()), Extended(3));
    EXPECT_EQ(scaleByPowerOfTen(Extended(7), 5, powerTables()), Extended(700000));
    EXPECT_EQ(scaleByPowerOfTen(Extended(700000), -5, powerTables()), Extended(7));
    // 74 * 10^14, then * 10^32: two roundings, one unit below the nearest double.
    std::uint64_t pattern = 0;
    const double scaled = static_cast<double>(scaleByPowerOfTen(Extended(74), 46, powerTables()));
    std::memcpy(&pattern, &scaled, sizeof pattern);
    EXPECT_EQ(pattern, 0x49e033d7eca0adeeu);
    // 10^4999 uses all three: 10^7, 10^384, 10^4608; beyond the extended range.
    EXPECT_TRUE(isinf(scaleByPowerOfTen(Extended(1), 4999, powerTables())));
    EXPECT_TRUE(isfinite(scaleByPowerOfTen(Extended(1), 4932, powerTables())));
}

TEST(PowersOfTenTest, ScalingDownBelowTenToTheMinus5119GivesZero)
{
    const Extended large = scaleByPowerOfTen(Extended(1), 4000, powerTables());
    const Extended zero = 0;
    EXPECT_GT(scaleByPowerOfTen(large, -5119, powerTables()), zero);
    EXPECT_EQ(scaleByPowerOfTen(large, -5120, powerTables()), zero);
    EXPECT_FALSE(signbit(scaleByPowerOfTen(large, -5120, powerTables())));
    EXPECT_TRUE(signbit(scaleByPowerOfTen(-large, -5120, powerTables())));
    EXPECT_EQ(scaleByPowerOfTen(large, -1000000, powerTables()), zero);
    // Far below the extended range, the quotients end in a zero.
    EXPECT_EQ(scaleByPowerOfTen(Extended(1), -5119, powerTables()), zero);
}

}  // namespace
}  // namespace matrices
