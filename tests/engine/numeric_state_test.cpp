// SPDX-License-Identifier: GPL-3.0-or-later
// Two numeric states compared bit for bit, variable by variable.
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/worksheet/numeric_state.h"

namespace matrices {
namespace {

// Copies the bytes of the pattern instead of converting its value, so 0x7ff8000000000001 becomes a
// NaN with exactly that payload and not a large number.
double fromBits(std::uint64_t pattern)
{
    double value;
    std::memcpy(&value, &pattern, sizeof value);
    return value;
}

TEST(NumericStateTest, TheFirstVariableThatDiffersBitForBit)
{
    // The change is applied to a fresh copy of the reference; a difference of nullopt means that
    // the two states must count as equal.
    struct Case {
        const char* what;
        std::function<void(NumericState&)> change;
        std::optional<std::string_view> difference;
    };
    const double quietNaN = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"nothing changed", [](NumericState&) {}, std::nullopt},
        {"the same value written again", [](NumericState& s) { s.MatN[3] = 2.5; }, std::nullopt},
        {"last element of MatM", [](NumericState& s) { s.MatM[24] = 1.0; }, "MatM"},
        {"an element of MatN", [](NumericState& s) { s.MatN[0] = 3.0; }, "MatN"},
        {"an element of MatR", [](NumericState& s) { s.MatR[12] = 1E-320; }, "MatR"},
        {"an element of Table4", [](NumericState& s) { s.Table4[7] = -1.0; }, "Table4"},
        {"DetM", [](NumericState& s) { s.DetM = 4.0; }, "DetM"},
        {"a negative zero in DetN", [](NumericState& s) { s.DetN = -0.0; }, "DetN"},
        {"another NaN in DetN", [&](NumericState& s) { s.DetN = fromBits(0x7ff8000000000001); }, "DetN"},
        {"Table4 and DetM", [](NumericState& s) { s.DetM = 1.0, s.Table4[0] = 1.0; }, "Table4"},
    };
    // The reference holds a NaN in DetN on purpose: a NaN is unequal to itself under ==, so a
    // comparison by value would report DetN even when nothing changed.
    NumericState reference;
    reference.MatN[3] = 2.5;
    reference.DetN = quietNaN;
    for (const Case& c : cases) {
        NumericState changed = reference;
        c.change(changed);
        // Both orders must name the same variable. In the last case DetM is written first, yet
        // Table4 is expected: the order of the variables decides, not that of the writes.
        EXPECT_EQ(firstDifference(reference, changed), c.difference) << c.what;
        EXPECT_EQ(firstDifference(changed, reference), c.difference) << c.what;
    }
}

}  // namespace
}  // namespace matrices
