// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest digits of a double, from the standard library or searched
// with the C library, and the plain form written from them.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/numbers/shortest_digits.h"

namespace matrices {
namespace {

std::string shown(const ShortestDigits& shortest)
{
    return (shortest.negative ? "-" : "") + shortest.digits + "e" + std::to_string(shortest.exponent);
}

struct HardCase {
    double value;
    const char* digits;   // as shown(): sign, digits, power of the first
    const char* plain;
};

// Every build finds these digits, however it finds them.
TEST(ShortestDigitsTest, HardCasesGiveTheSameDigitsAndTextsInBothWays)
{
    const HardCase cases[] = {
        // Subnormals and the ends of the range.
        {0x1p-1074, "5e-324", "5e-324"},
        {2 * 0x1p-1074, "1e-323", "1e-323"},
        {DBL_MIN - 0x1p-1074, "2225073858507201e-308", "2.225073858507201e-308"},
        {DBL_MIN, "22250738585072014e-308", "2.2250738585072014e-308"},
        {-DBL_MAX, "-17976931348623157e308", "-1.7976931348623157e+308"},
        // Powers of two: the interval below is half the one above, and the
        // shortest digits lie above the correctly rounded ones.
        {0x1p1023, "898846567431158e307", "8.98846567431158e+307"},
        {0x1p-1017, "7120236347223045e-307", "7.120236347223045e-307"},
        {0x1p-24, "5960464477539063e-8", "5.960464477539063e-08"},
        {0x1p89, "6189700196426902e26", "6.189700196426902e+26"},
        // Whole numbers around 2^53 and beyond it: the fixed form is exact.
        {0x1p53 - 1, "9007199254740991e15", "9007199254740991"},
        {0x1p53, "9007199254740992e15", "9007199254740992"},
        {0x1p53 + 2, "9007199254740994e15", "9007199254740994"},
        {0x1p70, "11805916207174113e21", "1180591620717411303424"},
        {1e21, "1e21", "1e+21"},
        {1e22, "1e22", "1e+22"},
        {1e23, "1e23", "1e+23"},
        // Exactly halfway between two candidates that both read back: the
        // even one.
        {0x1p-25, "29802322387695312e-8", "2.9802322387695312e-08"},
        {0x3p-24, "17881393432617188e-7", "1.7881393432617188e-07"},
        {0x5p-23, "5960464477539062e-7", "5.960464477539062e-07"},
        // The shorter form, fixed on a tie.
        {-0.0, "-0e0", "-0"},
        {100, "1e2", "100"},
        {10000, "1e4", "10000"},
        {1e6, "1e6", "1e+06"},
        {123456, "123456e5", "123456"},
        {0.00012, "12e-4", "0.00012"},
        {0.0001, "1e-4", "1e-04"},
        {1.5e-5, "15e-5", "1.5e-05"},
        {-0.001234, "-1234e-3", "-0.001234"},
        {0.1, "1e-1", "0.1"},
        {-12.5, "-125e1", "-12.5"},
    };
    for (const HardCase& c : cases) {
        SCOPED_TRACE(c.plain);
        const ShortestDigits library = shortestDigits(c.value);
        const ShortestDigits searched = searchedShortestDigits(c.value);
        EXPECT_EQ(shown(library), c.digits);
        EXPECT_EQ(shown(searched), c.digits);
        EXPECT_EQ(plainNumber(c.value, library), c.plain);
        EXPECT_EQ(plainNumber(c.value, searched), c.plain);
    }
}

#if MATRICES_LIBRARY_WRITES_DOUBLES
std::string toChars(double value, bool scientific)
{
    char text[64];
    const std::to_chars_result written =
        scientific ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific)
                   : std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The digits and exponent of std::to_chars' scientific form.
std::string shownToChars(double value)
{
    const std::string scientific = toChars(value, true);
    const std::size_t letter = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, letter))
        if (c != '.')
            digits += c;
    return digits + "e" + std::to_string(std::atoi(scientific.c_str() + letter + 1));
}

// Doubles of any bits; doubles where the fixed form can be the shorter; and
// doubles of few digits, where the two forms are often as long.
double randomDouble(std::mt19937_64& bits, int n)
{
    const std::uint64_t word = bits();
    double value;
    if (n % 10 < 5) {
        std::memcpy(&value, &word, sizeof value);
        return value;
    }
    if (n % 10 < 8) {
        const double fraction = static_cast<double>(word >> 11) * 0x1p-53;
        value = std::ldexp(1 + fraction, static_cast<int>(word % 120) - 40);
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%de%d", static_cast<int>(word % 100000),
                      static_cast<int>((word >> 20) % 50) - 25);
        value = std::strtod(text, nullptr);
    }
    return bits() % 2 ? -value : value;
}

TEST(ShortestDigitsTest, SearchGivesWhatTheStandardLibraryWrites)
{
    std::mt19937_64 bits(2027);
    for (int n = 0; n < 100000; ++n) {
        const double value = randomDouble(bits, n);
        if (!std::isfinite(value))
            continue;
        const ShortestDigits searched = searchedShortestDigits(value);
        ASSERT_EQ(shown(searched), shownToChars(value)) << toChars(value, true);
        ASSERT_EQ(plainNumber(value, searched), toChars(value, false));
        ASSERT_EQ(plainNumber(value, shortestDigits(value)), toChars(value, false));
    }
}
#endif

}  // namespace
}  // namespace matrices
