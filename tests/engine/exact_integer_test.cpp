// SPDX-License-Identifier: GPL-3.0-or-later
// The exact integers, checked against the compiler's 128-bit integers.
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/numbers/exact_integer.h"

namespace matrices {
namespace {

using Wide = unsigned __int128;

// Counts the shifts needed to empty the value, so 5 gives 3 and 0 gives 0.
std::size_t wideBitLength(Wide value)
{
    std::size_t length = 0;
    for (; value != 0; value >>= 1)
        ++length;
    return length;
}

// Returns the top 64 bits with the highest set bit moved to bit 63: 5, which is 101 in binary,
// gives 0xA000000000000000.
std::uint64_t wideLeadingBits(Wide value)
{
    const std::size_t length = wideBitLength(value);
    // Zero has no leading bit, and the shift below would then be by 64, which is undefined for a
    // 64-bit type.
    if (length == 0)
        return 0;
    if (length <= 64)
        return static_cast<std::uint64_t>(value) << (64 - length);
    return static_cast<std::uint64_t>(value >> (length - 64));
}

// Builds the same number both ways: a start value, then multiply-adds and shifts.
struct Construction {
    std::uint64_t start;
    std::uint32_t factor;
    std::uint32_t addend;
    // Number of times the value is replaced by value * factor + addend, before the single shift.
    int repeats;
    std::size_t shift;
};

TEST(ExactIntegerTest, AgreesWithWideIntegers)
{
    // Every result must fit in 128 bits, or the reference itself would wrap. The fifth case
    // carries all the way up: (2^64 - 1)(2^32 - 1) + (2^32 - 1) is 2^64(2^32 - 1).
    const Construction cases[] = {
        {0, 10, 0, 5, 3},
        {0, 10, 7, 1, 0},
        {1, 10, 0, 38, 0},
        {1, 10, 0, 19, 1},
        {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 1, 0},
        {0x8000000000000000u, 4, 3, 1, 0},
        {12345, 1000000000, 999999999, 3, 17},
        {3, 2, 1, 1, 96},
        {1, 3, 0, 40, 32},
    };
    for (const Construction& c : cases) {
        ExactInteger exact(c.start);
        Wide wide = c.start;
        for (int k = 0; k < c.repeats; ++k) {
            exact.multiplyAdd(c.factor, c.addend);
            wide = wide * c.factor + c.addend;
        }
        exact.shiftLeft(c.shift);
        wide <<= c.shift;
        SCOPED_TRACE(testing::Message() << "start " << c.start << " factor " << c.factor << " shift " << c.shift);
        ASSERT_EQ(exact.bitLength(), wideBitLength(wide));
        EXPECT_EQ(exact.leadingBits(), wideLeadingBits(wide));
        // Goes past bit 127 to check that positions above the number read as zero. The reference
        // must not be shifted by 128 or more, hence the two guards on index.
        for (std::size_t index = 0; index < 130; ++index) {
            EXPECT_EQ(exact.bit(index), index < 128 && ((wide >> index) & 1) != 0) << "bit " << index;
            // The mask keeps the bits strictly below index: index 3 gives 7, and index 0 gives an
            // empty mask.
            const Wide below = index >= 128 ? wide : wide & ((Wide{1} << index) - 1);
            EXPECT_EQ(exact.anyBitBelow(index), below != 0) << "below " << index;
        }
    }
}

TEST(ExactIntegerTest, PowersOfTenByChunks)
{
    Wide wide = 1;
    // 10^38 is the last power of ten below 2^128. The multiplication after the last round wraps,
    // but its result is not used.
    for (unsigned k = 0; k <= 38; ++k, wide *= 10) {
        ExactInteger exact(1);
        exact.multiplyByPowerOfTen(k);
        EXPECT_EQ(exact.bitLength(), wideBitLength(wide)) << "10^" << k;
        EXPECT_EQ(exact.leadingBits(), wideLeadingBits(wide)) << "10^" << k;
    }
}

TEST(ExactIntegerTest, ComparesBySizeThenDigits)
{
    // The largest 32-bit value and its successor, which needs one bit more.
    ExactInteger small(0xFFFFFFFFu);
    ExactInteger large(0x100000000u);
    ExactInteger same(0xFFFFFFFFu);
    EXPECT_LT(small.compare(large), 0);
    EXPECT_GT(large.compare(small), 0);
    EXPECT_EQ(small.compare(same), 0);
    EXPECT_EQ(ExactInteger(0).compare(ExactInteger()), 0);

    // 10^40 and 10^40 + 1 have the same length and differ only in the lowest bit, so the
    // comparison has to go down to the last digit.
    ExactInteger tenPower(1);
    tenPower.multiplyByPowerOfTen(40);
    ExactInteger nextUp(1);
    nextUp.multiplyByPowerOfTen(40);
    nextUp.multiplyAdd(1, 1);
    EXPECT_LT(tenPower.compare(nextUp), 0);
    EXPECT_GT(nextUp.compare(tenPower), 0);

    // A shifted zero must stay the same as a fresh one. Zero digits left by the shift would make
    // it look larger to a comparison that starts with the size.
    ExactInteger zero;
    zero.shiftLeft(100);
    EXPECT_EQ(zero.bitLength(), 0u);
    EXPECT_EQ(zero.compare(ExactInteger()), 0);
}

}  // namespace
}  // namespace matrices
