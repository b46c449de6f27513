// SPDX-License-Identifier: GPL-3.0-or-later
// The extended arithmetic on its hard cases, with results worked out by hand:
// ties to even, carries out of the significand, cancellation, gradual
// underflow, overflow that only rounding brings, signed zeros, and the
// failure events. Each case holds for the portable implementation and, where
// the build has it, for the x87 one.
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "engine/numbers/extended.h"
#include "engine/numbers/float_environment.h"
#include "engine/numbers/portable_extended.h"

namespace matrices {
namespace {

using portable_extended::kDivisionByZero;
using portable_extended::kInvalidOperation;
using portable_extended::kOverflow;

// The extended format stores the leading 1 of a normal number, where a double implies it, so
// normal values below always include this bit.
constexpr std::uint64_t kInt = std::uint64_t{1} << 63;  // the integer bit
constexpr std::uint64_t kOnes = ~std::uint64_t{0};
// Biased exponent of 1.0. With kInt as significand, kOne + n stands for 2^n.
constexpr std::uint16_t kOne = 16383;
// Largest exponent of a finite number; the next one, 0x7FFF, is kept for infinities and NaNs.
constexpr std::uint16_t kTop = 32766;
// The sign shares 16 bits with the exponent, so it is combined by a bitwise or: kNeg | kOne with
// kInt is -1.
constexpr std::uint16_t kNeg = 0x8000;

// A finite value is significand · 2^(exponent - 16383 - 63). Exponent 0 marks zeros and subnormals
// and scales like exponent 1, so {0, 1} is 2^-16445, the smallest positive value.
struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

enum class Op { kAdd, kSubtract, kMultiply, kDivide };

// One operation with its operands, its exact result and the events it must report. Only the test
// of the portable functions reads events, since the operators return none.
struct BinaryCase {
    const char* what;
    Op op;
    Bits a, b, result;
    unsigned events;
};

// The NaN expected from an invalid operation on operands that are not NaNs: sign, integer bit and
// quiet bit set, and no payload.
constexpr Bits kDefaultNaN{0xFFFF, 0xC000000000000000};
constexpr Bits kInfinity{0x7FFF, kInt};

// Results are rounded once to 64 bits, to nearest with ties to even. For 1 / 3 the quotient is
// 1.333... · 2^-2, whose significand is a run of A digits going on past bit 0. The part cut off is
// above one half, so the last digit goes up from A to B. In the first case 2^-64 is exactly half
// of the last unit of 1, and the even neighbour is 1 itself.
const BinaryCase kBinaryCases[] = {
    {"1 + 2^-64: a tie, down to the even 1", Op::kAdd, {kOne, kInt}, {kOne - 64, kInt}, {kOne, kInt}, 0},
    {"(1 + 2^-63) + 2^-64: a tie, up to the even", Op::kAdd, {kOne, kInt | 1}, {kOne - 64, kInt}, {kOne, kInt | 2}, 0},
    {"1 + just above 2^-64: up", Op::kAdd, {kOne, kInt}, {kOne - 64, kInt | 1}, {kOne, kInt | 1}, 0},
    {"(2^64 - 1) + 1: a carry out of the significand", Op::kAdd, {kOne + 63, kOnes}, {kOne, kInt}, {kOne + 64, kInt}, 0},
    {"(2^64 - 1) + 0.5: carry, then a tie to even", Op::kAdd, {kOne + 63, kOnes}, {kOne - 1, kInt},
     {kOne + 64, kInt}, 0},
    {"(1 + 2^-63) - 1: exact cancellation", Op::kSubtract, {kOne, kInt | 1}, {kOne, kInt}, {kOne - 63, kInt}, 0},
    {"1 - (1 - 2^-64)", Op::kSubtract, {kOne, kInt}, {kOne - 1, kOnes}, {kOne - 64, kInt}, 0},
    {"1 - 2^-130: rounds back to 1", Op::kSubtract, {kOne, kInt}, {kOne - 130, kInt}, {kOne, kInt}, 0},
    {"x - x is +0", Op::kSubtract, {kNeg | 5, kInt | 12345}, {kNeg | 5, kInt | 12345}, {0, 0}, 0},
    {"-0 + -0 is -0", Op::kAdd, {kNeg, 0}, {kNeg, 0}, {kNeg, 0}, 0},
    {"-0 + +0 is +0", Op::kAdd, {kNeg, 0}, {0, 0}, {0, 0}, 0},
    {"-0 - +0 is -0", Op::kSubtract, {kNeg, 0}, {0, 0}, {kNeg, 0}, 0},
    {"largest + half its unit: overflows only by rounding", Op::kAdd, {kTop, kOnes}, {kTop - 64, kInt}, kInfinity,
     kOverflow},
    {"largest + just below half its unit", Op::kAdd, {kTop, kOnes}, {kTop - 65, kOnes}, {kTop, kOnes}, 0},
    {"largest times 2", Op::kMultiply, {kTop, kOnes}, {kOne + 1, kInt}, kInfinity, kOverflow},
    {"-largest times (1 + 2^-63)", Op::kMultiply, {kNeg | kTop, kOnes}, {kOne, kInt | 1}, {0xFFFF, kInt}, kOverflow},
    {"smallest normal - smallest subnormal: the largest subnormal", Op::kSubtract, {1, kInt}, {0, 1},
     {0, kInt - 1}, 0},
    {"largest subnormal + smallest subnormal: the smallest normal", Op::kAdd, {0, kInt - 1}, {0, 1}, {1, kInt}, 0},
    {"smallest subnormal times 0.5: a tie, down to +0", Op::kMultiply, {0, 1}, {kOne - 1, kInt}, {0, 0}, 0},
    {"smallest subnormal times 1.5: a tie, up to 2", Op::kMultiply, {0, 1}, {kOne, kInt | (kInt >> 1)}, {0, 2}, 0},
    {"-smallest subnormal times 0.75: up to -smallest", Op::kMultiply, {kNeg, 1}, {kOne - 1, kInt | (kInt >> 1)},
     {kNeg, 1}, 0},
    {"smallest normal / 2^64: gradually to a subnormal", Op::kDivide, {1, kInt | 0x100}, {kOne + 64, kInt},
     {0, 1}, 0},
    {"subnormal times 2^64: back to normal", Op::kMultiply, {0, 3}, {kOne + 64, kInt}, {3, kInt | (kInt >> 1)}, 0},
    {"(1 + 2^-63)^2: the product's low half decides, above the half", Op::kMultiply, {kOne, kInt | 1},
     {kOne, kInt | 1}, {kOne, kInt | 2}, 0},
    {"(2 - 2^-63)^2", Op::kMultiply, {kOne, kOnes}, {kOne, kOnes}, {kOne + 1, kOnes - 1}, 0},
    {"1 / 3", Op::kDivide, {kOne, kInt}, {kOne + 1, kInt | (kInt >> 1)}, {kOne - 2, 0xAAAAAAAAAAAAAAAB}, 0},
    {"2 / 3", Op::kDivide, {kOne + 1, kInt}, {kOne + 1, kInt | (kInt >> 1)}, {kOne - 1, 0xAAAAAAAAAAAAAAAB}, 0},
    {"1 / 10", Op::kDivide, {kOne, kInt}, {kOne + 3, kInt | (kInt >> 2)}, {kOne - 4, 0xCCCCCCCCCCCCCCCD}, 0},
    {"1 / 0", Op::kDivide, {kOne, kInt}, {0, 0}, kInfinity, kDivisionByZero},
    {"-1 / +0", Op::kDivide, {kNeg | kOne, kInt}, {0, 0}, {0xFFFF, kInt}, kDivisionByZero},
    {"0 / 0", Op::kDivide, {0, 0}, {0, 0}, kDefaultNaN, kInvalidOperation},
    {"largest / smallest subnormal", Op::kDivide, {kTop, kOnes}, {0, 1}, kInfinity, kOverflow},
    {"infinity - infinity", Op::kSubtract, kInfinity, kInfinity, kDefaultNaN, kInvalidOperation},
    {"infinity + largest", Op::kAdd, kInfinity, {kTop, kOnes}, kInfinity, 0},
    {"0 times -infinity", Op::kMultiply, {0, 0}, {0xFFFF, kInt}, kDefaultNaN, kInvalidOperation},
    {"a quiet NaN goes through", Op::kAdd, {0x7FFF, 0xC000000000000005}, {kOne, kInt}, {0x7FFF, 0xC000000000000005}, 0},
    {"a signalling NaN is made quiet", Op::kMultiply, {kOne, kInt}, {0x7FFF, kInt | 7},
     {0x7FFF, 0xC000000000000007}, kInvalidOperation},
};

PortableExtended portableOf(Bits b) { return PortableExtended::fromBits(b.signExponent, b.significand); }

// Applies the operators of T itself, so one table serves both implementations.
template <typename T>
T apply(Op op, T a, T b)
{
    switch (op) {
    case Op::kAdd:
        return a + b;
    case Op::kSubtract:
        return a - b;
    case Op::kMultiply:
        return a * b;
    case Op::kDivide:
        return a / b;
    }
    // Not reached for the four operations above; it gives the function a value on every path.
    return a;
}

// Compares the fields and not the values: the operator == would accept -0 for +0 and would reject
// a NaN that is exactly the expected one.
template <typename T>
::testing::AssertionResult hasBits(T x, Bits expected)
{
    if (x.signExponent() == expected.signExponent && x.significand() == expected.significand)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << x.signExponent() << ":" << x.significand() << " instead of "
                                         << expected.signExponent << ":" << expected.significand;
}

// Copies the bytes, because reading a double through an integer pointer would break the aliasing
// rules.
std::uint64_t bitsOf(double value)
{
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}

// Inverse of bitsOf(), used to make a double from its pattern where a decimal literal would be
// less clear.
double doubleOf(std::uint64_t pattern)
{
    double value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    return value;
}

// The engine's type and the portable one, whichever the engine uses.
template <typename T>
class ExtendedArithmeticTest : public ::testing::Test {
protected:
    // The x87 unit rounds by its control word, which is state of the thread. Setting it before
    // each test keeps the results independent of what ran earlier.
    void SetUp() override { establishFloatEnvironment(); }
    static T of(Bits b) { return T::fromBits(b.signExponent, b.significand); }
};

using Implementations = ::testing::Types<PortableExtended, Extended>;
// Where Extended is the portable type, the same cases simply run twice.
TYPED_TEST_SUITE(ExtendedArithmeticTest, Implementations);

// The table goes through the operators, which return a result even in the cases with a failure
// event, such as infinity for 1 / 0.
TYPED_TEST(ExtendedArithmeticTest, BinaryOperationsRoundToNearestEvenInTheExtendedRange)
{
    for (const BinaryCase& c : kBinaryCases)
        EXPECT_TRUE(hasBits(apply(c.op, this->of(c.a), this->of(c.b)), c.result)) << c.what;
}

TYPED_TEST(ExtendedArithmeticTest, ConversionsFromAndToDouble)
{
    using T = TypeParam;
    // The pattern 1 is 2^-1074. The exponent range of the extended format goes far below that, so
    // the conversion must bring the leading bit up to the integer bit.
    const double smallestSubnormal = doubleOf(1);
    EXPECT_TRUE(hasBits(T(smallestSubnormal), {kOne - 1074, kInt}));  // normal in extended
    EXPECT_TRUE(hasBits(T(-0.0), {kNeg, 0}));
    // Converting a double is exact: its 53 bits are followed by 11 zero bits. The result therefore
    // ends in D000 and differs from the 1 / 10 of the table above, which was rounded to 64 bits.
    EXPECT_TRUE(hasBits(T(0.1), {kOne - 4, 0xCCCCCCCCCCCCD000}));
    EXPECT_TRUE(hasBits(T(std::numeric_limits<double>::infinity()), {0x7FFF, kInt}));

    // A double keeps 53 of the 64 bits, so for a normal result the lowest 11 are rounded off and
    // 0x400 is exactly one half of the last unit kept. 1 + 2^-53 sets just that bit and falls to
    // the even 1, while 0xC00 also has the last kept bit set and goes up to the pattern ending in
    // 2. Below the normal range fewer bits are kept and the half moves up.
    const struct {
        const char* what;
        Bits value;
        std::uint64_t stored;
    } stores[] = {
        {"the largest double + half its unit: a tie, up to infinity", {kOne + 1023, kOnes << 10}, 0x7FF0000000000000},
        {"just below that tie", {kOne + 1023, (kOnes << 11) | 0x3FF}, 0x7FEFFFFFFFFFFFFF},
        {"the largest extended", {kTop, kOnes}, 0x7FF0000000000000},
        {"1 + 2^-53: a tie, down to 1", {kOne, kInt | 0x400}, 0x3FF0000000000000},
        {"1 + 3 2^-53: a tie, up", {kOne, kInt | 0xC00}, 0x3FF0000000000002},
        {"half the smallest subnormal: a tie, down to +0", {kOne - 1075, kInt}, 0},
        {"just above it: up to the smallest subnormal", {kOne - 1075, kInt | 1}, 1},
        {"1.5 times the smallest subnormal: a tie, up to 2", {kOne - 1074, kInt | (kInt >> 1)}, 2},
        {"-2^-1080: a negative zero", {kNeg | (kOne - 1080), kInt}, 0x8000000000000000},
        {"just below the smallest normal double: rounds up to it", {kOne - 1023, kOnes}, 0x0010000000000000},
        {"the smallest extended subnormal", {0, 1}, 0},
    };
    for (const auto& s : stores)
        EXPECT_EQ(bitsOf(static_cast<double>(this->of(s.value))), s.stored) << s.what;
}

TYPED_TEST(ExtendedArithmeticTest, IntegersAndRoundingToIntegers)
{
    using T = TypeParam;
    // -2^63 has no positive counterpart in 64 signed bits, so the conversion cannot simply negate
    // the integer to get its magnitude.
    EXPECT_TRUE(hasBits(T(INT64_MIN), {kNeg | (kOne + 63), kInt}));
    // All 64 ones fit the significand, so no rounding takes place.
    EXPECT_TRUE(hasBits(T(UINT64_MAX), {kOne + 63, kOnes}));
    EXPECT_TRUE(hasBits(T(0), {0, 0}));
    // 7 is 1.75 · 2^2, which gives exponent kOne + 2 and the three top bits of the significand.
    EXPECT_TRUE(hasBits(T(-7), {kNeg | (kOne + 2), kInt | (kInt >> 1) | (kInt >> 2)}));

    // Ties go to the even integer, so 2.5 gives 2 and 3.5 gives 4. Whatever is out of range gives
    // INT64_MIN, the same value as a true -2^63, so the result alone does not tell the two apart.
    const struct {
        Bits value;
        std::int64_t nearest;
    } conversions[] = {
        {{kOne + 1, kInt | (kInt >> 2)}, 2},           // 2.5
        {{kOne + 1, kInt | (kInt >> 1) | (kInt >> 2)}, 4},  // 3.5
        {{kNeg | (kOne + 1), kInt | (kInt >> 2)}, -2},  // -2.5
        {{kOne - 1, kInt}, 0},                          // 0.5
        {{kOne - 1, kInt | 1}, 1},                      // just above 0.5
        {{kOne + 62, kOnes - 1}, INT64_MAX},            // 2^63 - 1
        {{kNeg | (kOne + 63), kInt}, INT64_MIN},        // -2^63 itself
        {{kOne + 62, kOnes}, INT64_MIN},                // 2^63 - 0.5 rounds out of range
        {{kOne + 63, kInt}, INT64_MIN},                 // 2^63
        {{0x7FFF, kInt}, INT64_MIN},                    // infinity
    };
    for (const auto& c : conversions)
        EXPECT_EQ(llrint(this->of(c.value)), c.nearest) << std::hex << c.value.signExponent << ":" << c.value.significand;

    // The sign survives rounding to zero, which only a comparison of bits can show.
    EXPECT_TRUE(hasBits(rint(this->of({kOne - 1, kInt})), {0, 0}));                // 0.5 to +0
    EXPECT_TRUE(hasBits(rint(this->of({kNeg | (kOne - 1), kInt})), {kNeg, 0}));    // -0.5 to -0
    EXPECT_TRUE(hasBits(rint(this->of({kOne, kInt | (kInt >> 1)})), {kOne + 1, kInt}));  // 1.5 to 2
    // A tie between 2^63 - 1 and the even 2^63. The result stays in the extended format, so the
    // limit that llrint meets on this input does not apply.
    EXPECT_TRUE(hasBits(rint(this->of({kOne + 62, kOnes})), {kOne + 63, kInt}));   // 2^63 - 0.5 to 2^63
    // 2^-200 lies so far below one half that its significand has no bit near the units place.
    EXPECT_TRUE(hasBits(rint(this->of({kOne - 200, kInt})), {0, 0}));
}

TYPED_TEST(ExtendedArithmeticTest, ComparisonsAndClasses)
{
    const TypeParam zero = this->of({0, 0});
    const TypeParam negativeZero = this->of({kNeg, 0});
    const TypeParam tiny = this->of({0, 1});
    const TypeParam one = this->of({kOne, kInt});
    const TypeParam minusOne = this->of({kNeg | kOne, kInt});
    const TypeParam nan = this->of(kDefaultNaN);
    const TypeParam infinity = this->of(kInfinity);
    // The two zeros are equal and neither is less than the other, although their bits differ.
    EXPECT_TRUE(zero == negativeZero);
    EXPECT_FALSE(negativeZero < zero);
    EXPECT_TRUE(negativeZero <= zero);
    // The smallest subnormal must already count as greater than zero, and its negative as less
    // than either zero.
    EXPECT_TRUE(zero < tiny);
    EXPECT_TRUE(-tiny < negativeZero);
    EXPECT_TRUE(minusOne < -tiny);
    EXPECT_TRUE(tiny < one && one < infinity);
    EXPECT_TRUE(-infinity < minusOne);
    EXPECT_TRUE(minusOne >= -infinity);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    // With a NaN all four order comparisons are false, so a < b may not be replaced by the
    // negation of a >= b.
    EXPECT_FALSE(nan < one || nan > one || nan <= one || nan >= one);
    EXPECT_TRUE(isnan(nan) && !isfinite(nan) && !isinf(nan));
    EXPECT_TRUE(isinf(-infinity) && !isfinite(infinity));
    EXPECT_TRUE(isfinite(tiny) && !isinf(tiny));
    EXPECT_TRUE(signbit(negativeZero) && !signbit(zero));
}

// The failure events, which the x87 unit keeps in its status word instead.
TEST(PortableExtendedTest, EventsOfTheBinaryOperations)
{
    // Calls the named functions, which report through their third argument. The results are not
    // looked at here because the operator test already compares them.
    for (const BinaryCase& c : kBinaryCases) {
        // Starts from zero for each case, so an event of one operation cannot be counted for the
        // next.
        unsigned events = 0;
        const PortableExtended a = portableOf(c.a), b = portableOf(c.b);
        switch (c.op) {
        case Op::kAdd:
            portable_extended::add(a, b, events);
            break;
        case Op::kSubtract:
            portable_extended::subtract(a, b, events);
            break;
        case Op::kMultiply:
            portable_extended::multiply(a, b, events);
            break;
        case Op::kDivide:
            portable_extended::divide(a, b, events);
            break;
        }
        EXPECT_EQ(events, c.events) << c.what;
    }
}

TEST(PortableExtendedTest, EventsOfTheConversions)
{
    unsigned events = 0;
    // The tie half a unit above the largest double: the value is finite, and only rounding takes
    // it to infinity.
    portable_extended::toDouble(portableOf({kOne + 1023, kOnes << 10}), events);
    EXPECT_EQ(events, unsigned{kOverflow});
    events = 0;
    portable_extended::toDouble(portableOf({kOne - 1075, kInt}), events);
    EXPECT_EQ(events, 0u);  // underflow is no failure
    // A true -2^63 is in range and reports nothing, though it returns the same integer as the
    // failures below.
    portable_extended::toInt64(portableOf({kNeg | (kOne + 63), kInt}), events);
    EXPECT_EQ(events, 0u);
    portable_extended::toInt64(portableOf({kOne + 63, kInt}), events);
    EXPECT_EQ(events, unsigned{kInvalidOperation});
    events = 0;
    // 2^63 - 0.5 is below the limit before rounding and reaches 2^63 by it, so the range has to be
    // judged on the rounded value.
    portable_extended::toInt64(portableOf({kOne + 62, kOnes}), events);
    EXPECT_EQ(events, unsigned{kInvalidOperation});
}

}  // namespace
}  // namespace matrices
