// SPDX-License-Identifier: GPL-3.0-or-later
// The portable extended arithmetic against the x87 unit on every pair of the
// hard operands: the same result bits and the same failure events.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comparison.h"
#include "engine/numbers/float_environment.h"
#include "operands.h"

namespace matrices::conformance {
namespace {

TEST(ExtendedConformanceTest, EveryPairOfHardOperandsMatchesTheX87Unit)
{
    establishFloatEnvironment();
    const std::vector<PortableExtended> operands = hardOperands();
    std::vector<std::string> differences;
    int compared = 0;
    for (const PortableExtended& a : operands)
        for (const PortableExtended& b : operands)
            compared += compareOperations(a, b, [&](const Mismatch& m) { differences.push_back(describeMismatch(m)); });
    EXPECT_GT(compared, 100000);
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences, the first: " << differences.front();
    for (std::size_t k = 0; k < differences.size() && k < 20; ++k)
        ADD_FAILURE() << differences[k];
}

// Integers convert exactly: zero to +0, the ends of both ranges, values with
// more bits than a double holds, all as the unit's integer load makes them.
TEST(ExtendedConformanceTest, IntegersConvertAsTheX87UnitLoadsThem)
{
    const std::int64_t signedValues[] = {0, 1, -1, 10, -10, INT64_MAX, INT64_MIN, INT64_MIN + 1,
                                         (std::int64_t{1} << 53) + 1, -((std::int64_t{1} << 62) + 3)};
    for (std::int64_t value : signedValues) {
        EXPECT_EQ(describe(PortableExtended(value)), describe(fromLongDouble(static_cast<long double>(value))))
            << value;
        const int narrow = static_cast<int>(value);
        EXPECT_EQ(describe(PortableExtended(narrow)), describe(fromLongDouble(static_cast<long double>(narrow))))
            << narrow;
    }
    const std::uint64_t unsignedValues[] = {0, 1, std::uint64_t{1} << 63, (std::uint64_t{1} << 63) + 1, UINT64_MAX};
    for (std::uint64_t value : unsignedValues)
        EXPECT_EQ(describe(PortableExtended(value)), describe(fromLongDouble(static_cast<long double>(value))))
            << value;
}

// The reference reads the events from the unit's status word, and the
// comparison reports a difference in the bits and in the events. An unnormal
// (a biased exponent with the integer bit clear) is an encoding that no
// operation produces and that the two implementations treat differently: the
// unit rejects it as an invalid operand, the portable one reads its value.
TEST(ExtendedConformanceTest, ReportsADifferentResultAndADifferentEvent)
{
    establishFloatEnvironment();
    const PortableExtended largest = bitsOf(kTop, kAllOnes);
    unsigned events = 0;
    const long double overflowed = Reference::multiply(toLongDouble(largest), 2.0L, events);
    EXPECT_TRUE(std::isinf(overflowed));
    EXPECT_EQ(events, unsigned{portable_extended::kOverflow});
    Reference::divide(1.0L, 0.0L, events);
    EXPECT_EQ(events, unsigned{portable_extended::kDivisionByZero});
    Reference::subtract(overflowed, overflowed, events);
    EXPECT_EQ(events, unsigned{portable_extended::kInvalidOperation});
    Reference::add(1.0L, 2.0L, events);
    EXPECT_EQ(events, 0u);

    std::vector<std::string> reported;
    compareOperations(PortableExtended(1.0), PortableExtended(2.0),
                      [&](const Mismatch& m) { reported.push_back(describeMismatch(m)); });
    EXPECT_TRUE(reported.empty());

    const PortableExtended unnormal = bitsOf(kOne, kIntegerBit >> 1);
    compareOperations(unnormal, PortableExtended(1.0), [&](const Mismatch& m) {
        if (m.operation == "add")
            reported.push_back(describeMismatch(m));
    });
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], "add(3fff:4000000000000000, 3fff:8000000000000000): "
                           "x87 ffff:c000000000000000 { invalid }, portable 3fff:c000000000000000 { }");
}

}  // namespace
}  // namespace matrices::conformance
