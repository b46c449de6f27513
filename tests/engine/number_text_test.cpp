// SPDX-License-Identifier: GPL-3.0-or-later
// Reading cell texts as numbers, storing them, writing doubles as texts and
// rounding to thousandths.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/numbers/decimal_separator.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"
#include "engine/numbers/number_text.h"

namespace matrices {
namespace {

std::uint64_t bits(double value)
{
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}

// The message of the failure that reading the text raises, or "accepted".
std::string readingOutcome(const std::string& text)
{
    try {
        LireNombre(text);
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "accepted";
}

std::string rejection(const std::string& text)
{
    return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

// The message of the failure that storing raises, or "stored".
std::string storeOutcome(Extended value)
{
    try {
        storeDouble(value);
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "stored";
}

std::string roundingOutcome(double value)
{
    try {
        ArrondirMillieme(value);
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "rounded";
}

const std::string kOverflow = "Débordement en virgule flottante";
const std::string kInvalidOperation = "Opération en virgule flottante incorrecte";

class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        establishFloatEnvironment();
        setSeparateurDecimal(U',');
    }
    void TearDown() override { setSeparateurDecimal(U'.'); }

    static double read(const std::string& text) { return storeDouble(LireNombre(text)); }
};

struct Reading {
    std::string text;
    double value;
};

TEST_F(NumberTextTest, ReadsTheAcceptedForms)
{
    const Reading cases[] = {
        {"12", 12.0},
        {"-3,5", -3.5},
        {"+,5", 0.5},
        {"1,", 1.0},
        {",", 0.0},
        {"-,", -0.0},
        {"-0", -0.0},
        {"0", 0.0},
        {"00012", 12.0},
        {"1,5E3", 1500.0},
        {"2e-3", 0.002},
        {"1E+05", 100000.0},
        {"1E0000000005", 100000.0},
        {"1E", 1.0},
        {"1E+", 1.0},
        {"1E-", 1.0},
        {",E5", 0.0},
        {"  7 ", 7.0},
        {"-,25e1", -2.5},
        {"2,177151620466105", 2.177151620466105},
        {"1E-400", 0.0},
        {"-1E-400", -0.0},
        {"1E308", 1e308},
        {"1,7976931348623157E308", DBL_MAX},
        {"4,9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bits(read(c.text)), bits(c.value));
    }
}

// Scaling by 10^14 and then by 10^32 rounds twice: the double is one unit in
// the last place below the one nearest to 7.4E47.
TEST_F(NumberTextTest, ScalesThroughTheStoredPowersNotToTheNearestDouble)
{
    EXPECT_EQ(bits(read("74E46")), 0x49e033d7eca0adeeu);
    EXPECT_EQ(bits(7.4e47), 0x49e033d7eca0adefu);
}

TEST_F(NumberTextTest, RejectsTextsThatAreNoNumber)
{
    const std::string cases[] = {
        "",      "   ",   "1.5",   "1 000", "1,2,3", "5-",     "- 5",   "\t5",  "5\t",     "E5",
        "+",     "-",     "+-5",   "++5",   "1 E5",  "1E 5",   "0x10",  "1E5,", "1E5E5",   "1,5,",
        "2E4932", "1E4999", "1E5000", "1E-5000", "1e+500x", "abc", "1\xc2\xa0", "1,5 E3", ",,", "E",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(readingOutcome(text), rejection(text)) << "[" << text << "]";
}

TEST_F(NumberTextTest, FailureQuotesTheWholeTextAsReceived)
{
    EXPECT_EQ(readingOutcome(""), "'' n'est pas une valeur en virgule flottante correcte");
    EXPECT_EQ(readingOutcome("  1,2,3 "), "'  1,2,3 ' n'est pas une valeur en virgule flottante correcte");
    EXPECT_EQ(readingOutcome("d\xc3\xa9j\xc3\xa0"), "'d\xc3\xa9j\xc3\xa0' n'est pas une valeur en virgule flottante correcte");
}

// The exponent takes digits until it reaches 500 or more: at most 4999, and a
// further digit is left over.
TEST_F(NumberTextTest, ExponentStopsRightAfterReachingFiveHundred)
{
    const Extended nearestTo1E499 = Extended::fromBits(0x4678, 0xc7c265ea160544ac);
    const Extended nearestTo1E4932 = Extended::fromBits(0x7ffe, 0xd72cb2a95c7ef6cd);
    EXPECT_EQ(LireNombre("1E499"), nearestTo1E499);
    EXPECT_EQ(LireNombre("1E-0499"), LireNombre("1E-499"));
    EXPECT_EQ(LireNombre("1E4932"), nearestTo1E4932);
    EXPECT_EQ(LireNombre("1E-4999"), Extended(0));
    EXPECT_GT(LireNombre("1E-4940"), Extended(0));  // a subnormal extended value
    EXPECT_EQ(readingOutcome("1E4999"), rejection("1E4999"));  // read whole, beyond the range
    EXPECT_EQ(readingOutcome("1E50000"), rejection("1E50000"));
    EXPECT_EQ(readingOutcome("1E-49990"), rejection("1E-49990"));
    EXPECT_EQ(readingOutcome("1E5001"), rejection("1E5001"));
}

TEST_F(NumberTextTest, ValuesBeyondTheDoublesFailWhenStored)
{
    const std::string cases[] = {"1,7976931348623159E308", "1E309", "1E500", "1E4932", "-1E309"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        Extended value;
        ASSERT_NO_THROW(value = LireNombre(text));
        EXPECT_EQ(storeOutcome(value), kOverflow);
    }
}

TEST_F(NumberTextTest, StoreRoundsToNearestAndKeepsTheSign)
{
    const Extended largest = DBL_MAX;
    const Extended halfUnit = 0x1p970;  // half a unit in the last place of DBL_MAX
    EXPECT_EQ(storeDouble(largest + halfUnit / Extended(2)), DBL_MAX);
    EXPECT_EQ(storeOutcome(largest + halfUnit), kOverflow);  // a tie, to the even 2^1024
    EXPECT_EQ(storeOutcome(-(largest + halfUnit)), kOverflow);
    const Extended one = 1.0;
    EXPECT_EQ(storeDouble(one + Extended(0x1p-53)), 1.0);                         // tie to even, down
    EXPECT_EQ(storeDouble(one + Extended(0x1p-53) + Extended(0x1p-52)), 1.0 + 0x1p-51);  // tie to even, up
    const Extended smallest = 0x1p-1074;  // the smallest subnormal double
    EXPECT_EQ(bits(storeDouble(-smallest / Extended(64))), bits(-0.0));
    EXPECT_EQ(storeDouble(smallest * Extended(1.5)), 0x1p-1073);  // subnormal tie, to even
    EXPECT_EQ(storeDouble(-smallest * Extended(1.4375)), -0x1p-1074);
}

TEST_F(NumberTextTest, VeryLongDigitStrings)
{
    const std::string tenThousandDigits = "1" + std::string(9999, '0');
    EXPECT_EQ(readingOutcome(tenThousandDigits), rejection(tenThousandDigits));
    // The accumulator overflows even though the scale would bring it to zero.
    const std::string tenThousandNines = "0," + std::string(10000, '9');
    EXPECT_EQ(readingOutcome(tenThousandNines), rejection(tenThousandNines));
    EXPECT_EQ(bits(read("0," + std::string(9999, '0') + "1")), bits(0.0));
    EXPECT_EQ(bits(read("-0," + std::string(9999, '0') + "1")), bits(-0.0));
    // 5319 zeros and a 1 after the separator, exponent 4999: 10^-321, the
    // subnormal double 202 times the smallest one.
    EXPECT_EQ(bits(read("0," + std::string(5319, '0') + "1E4999")), 202u);
}

TEST_F(NumberTextTest, SeparatorPeriod)
{
    setSeparateurDecimal(U'.');
    EXPECT_EQ(read("1.5"), 1.5);
    EXPECT_EQ(read("-.25"), -0.25);
    EXPECT_EQ(readingOutcome("1,5"), rejection("1,5"));
    EXPECT_EQ(EcrireNombre(-1234.5), "-1234.5");
    EXPECT_EQ(EcrireNombre(1.5e-10), "1.5E-10");
}

TEST_F(NumberTextTest, SeparatorOfSeveralBytes)
{
    setSeparateurDecimal(U'\u066B');  // two bytes in UTF-8
    EXPECT_EQ(SeparateurDecimal(), "\xd9\xab");
    EXPECT_EQ(read("3\xd9\xab" "25"), 3.25);
    EXPECT_EQ(read("\xd9\xab" "5E1"), 5.0);
    EXPECT_EQ(readingOutcome("3\xd9"), rejection("3\xd9"));
    EXPECT_EQ(readingOutcome("3,25"), rejection("3,25"));
    EXPECT_EQ(EcrireNombre(-2.5), "-2\xd9\xab" "5");
    EXPECT_EQ(EcrireNombre(1.0 / 3.0), "0\xd9\xab" "333333333333333");

    setSeparateurDecimal(U'\u2396');  // three bytes
    EXPECT_EQ(read("1\xe2\x8e\x96" "5"), 1.5);
    EXPECT_EQ(EcrireNombre(0.0001), "0\xe2\x8e\x96" "0001");
}

// The longest text of every layout, with a separator of four bytes, the most
// a character takes: each is written whole into its room.
TEST_F(NumberTextTest, LongestTextOfEveryLayout)
{
    setSeparateurDecimal(U'\U0001D7CE');
    const std::string separator = "\xf0\x9d\x9f\x8e";
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {-12345678901234.5, "-12345678901234" + separator + "5"},
        {-0.000123456789012345, "-0" + separator + "000123456789012345"},
        {-123456789012345.0, "-123456789012345"},
        {-100000000000000.0, "-100000000000000"},
        {-1.23456789012345e-100, "-1" + separator + "23456789012345E-100"},
        {-1e100, "-1E100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EcrireNombre(c.value), c.text) << c.text;
}

// A separator that is also a blank, a sign, a digit or the exponent letter:
// the order of the reading steps decides what it is.
TEST_F(NumberTextTest, SeparatorThatIsAlsoAnotherCharacter)
{
    setSeparateurDecimal(U' ');
    EXPECT_EQ(read("  1 5 "), 1.5);   // leading blanks skipped first
    EXPECT_EQ(read("7 "), 7.0);       // the blank after 7 is the separator
    EXPECT_EQ(readingOutcome("1 5 5"), rejection("1 5 5"));
    EXPECT_EQ(readingOutcome("   "), rejection("   "));

    setSeparateurDecimal(U'-');
    EXPECT_EQ(read("-1-5"), -1.5);     // the first is the sign
    EXPECT_EQ(read("5-"), 5.0);
    EXPECT_EQ(read("--5"), -0.5);

    setSeparateurDecimal(U'E');
    EXPECT_EQ(read("1E5"), 1.5);       // the separator comes before the exponent
    EXPECT_EQ(read("1E5E2"), 150.0);
    EXPECT_EQ(read("E5"), 0.5);
    EXPECT_EQ(read("1e5"), 100000.0);

    setSeparateurDecimal(U'5');
    EXPECT_EQ(read("15"), 15.0);       // digits are read before the separator is looked for
}

TEST(DecimalSeparatorTest, EncodesOneCharacterInUtf8)
{
    const struct {
        char32_t character;
        std::string bytes;
    } cases[] = {
        {U',', ","},
        {U'\u00b7', "\xc2\xb7"},
        {U'\u07ff', "\xdf\xbf"},
        {U'\u0800', "\xe0\xa0\x80"},
        {U'\u20ac', "\xe2\x82\xac"},
        {U'\U0001F600', "\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases) {
        setSeparateurDecimal(c.character);
        EXPECT_EQ(SeparateurDecimal(), c.bytes);
    }
    setSeparateurDecimal(U'.');
}

TEST(DecimalSeparatorTest, OnlyASymbolOfOneCharacterIsTaken)
{
    EXPECT_EQ(separatorForSymbol(U","), U',');
    EXPECT_EQ(separatorForSymbol(U"\u066B"), U'\u066B');
    EXPECT_EQ(separatorForSymbol(U""), U'.');
    EXPECT_EQ(separatorForSymbol(U",,"), U'.');
}

struct Writing {
    double value;
    std::string text;
};

TEST_F(NumberTextTest, WritesTheGeneralFormat)
{
    const Writing cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2,5"},
        {100.0, "100"},
        {0.1, "0,1"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {-1234.5, "-1234,5"},
        {12345678.9, "12345678,9"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1234567890123456.0, "1,23456789012346E15"},
        {1e21, "1E21"},
        {0.001, "0,001"},
        {0.0001, "0,0001"},
        {0.00012345, "0,00012345"},
        {-0.0005, "-0,0005"},
        {0.00001, "1E-5"},
        {0.000012345, "1,2345E-5"},
        {1.5e-10, "1,5E-10"},
        {2.5e300, "2,5E300"},
        {9.998e-206, "9,998E-206"},
        {DBL_MAX, "1,79769313486232E308"},
        {-DBL_MAX, "-1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {2.177151620466105, "2,17715162046611"},
        {1e-320, "9,99988867182683E-321"},
        {-0.000099999999999999995, "-0,0001"},  // the carry of 15 nines moves E to -3
        {1e23, "1E23"},                       // the double lies below 10^23
        {792138338320894.5, "792138338320895"},  // the 16th digit is a 5: up, not to even
        {120.0, "120"},
        {123456789012345678.0, "1,23456789012346E17"},
    };
    for (const Writing& c : cases)
        EXPECT_EQ(EcrireNombre(c.value), c.text) << "value " << c.value;
}

// Around every power of ten from 10^-307 to 10^308, the double nearest to
// it and its two neighbours all show as a single 1 at the right place.
TEST_F(NumberTextTest, FindsTheDecimalExponentAtEveryPowerOfTen)
{
    for (int k = -307; k <= 308; ++k) {
        std::string expected;
        if (k >= 0 && k <= 14)
            expected = "1" + std::string(k, '0');
        else if (k < 0 && k >= -4)
            expected = "0," + std::string(-k - 1, '0') + "1";
        else
            expected = "1E" + std::to_string(k);
        const double nearest = read("1E" + std::to_string(k));
        EXPECT_EQ(EcrireNombre(nearest), expected) << "10^" << k;
        EXPECT_EQ(EcrireNombre(std::nextafter(nearest, 0.0)), expected) << "below 10^" << k;
        EXPECT_EQ(EcrireNombre(std::nextafter(nearest, HUGE_VAL)), expected) << "above 10^" << k;
    }
}

// The subnormal doubles have too few digits to show the power itself, but a
// wrong exponent would show in the digits or in the power printed.
TEST_F(NumberTextTest, FindsTheDecimalExponentAmongTheSubnormals)
{
    for (int k = -323; k <= -308; ++k) {
        const std::string text = EcrireNombre(read("1E" + std::to_string(k)));
        const bool justAbove = text.rfind("1", 0) == 0 && text.size() >= 5
                               && text.substr(text.size() - 5) == "E" + std::to_string(k);
        const bool justBelow = text.rfind("9,", 0) == 0 && text.size() >= 5
                               && text.substr(text.size() - 5) == "E" + std::to_string(k - 1);
        EXPECT_TRUE(justAbove || justBelow) << "10^" << k << " shown as " << text;
    }
}

TEST_F(NumberTextTest, GridValueReadBackIsItsFifteenDigitText)
{
    EXPECT_EQ(read(EcrireNombre(1.0 / 3.0)), 0.333333333333333);
    EXPECT_EQ(read(EcrireNombre(1234567890123456.0)), 1.23456789012346e15);
}

TEST_F(NumberTextTest, RoundsToThousandths)
{
    const Writing cases[] = {
        {0.0005, "0"},
        {0.0015, "0,002"},
        {0.0025, "0,002"},
        {0.0035, "0,004"},
        {-0.0025, "-0,002"},
        {-0.0004, "0"},
        {2.0005, "2,001"},
        {1.0005, "1"},
        {1.0 / 3.0, "0,333"},
        {2.0 / 3.0, "0,667"},
        {1234567890.12345, "1234567890,123"},
        {1234567890123.4567, "1234567890123,46"},
        {9223372036854774.0, "9,22337203685477E15"},
        {-9223372036854776.0, "-9,22337203685478E15"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const Writing& c : cases)
        EXPECT_EQ(EcrireNombre(ArrondirMillieme(c.value)), c.text) << "value " << c.value;
    EXPECT_EQ(bits(ArrondirMillieme(-0.0004)), bits(0.0));
    EXPECT_EQ(bits(ArrondirMillieme(-0.0)), bits(0.0));
    EXPECT_EQ(ArrondirMillieme(0.0025), 0.002);
    EXPECT_EQ(ArrondirMillieme(1234567890.12345), 1234567890.1230001);
}

TEST_F(NumberTextTest, ThousandthsBeyondTheIntegerRangeAreInvalid)
{
    EXPECT_EQ(roundingOutcome(9223372036854774.0), "rounded");
    EXPECT_EQ(roundingOutcome(9223372036854776.0), kInvalidOperation);
    EXPECT_EQ(roundingOutcome(-9223372036854776.0), "rounded");
    EXPECT_EQ(roundingOutcome(-9223372036854778.0), kInvalidOperation);
    EXPECT_EQ(roundingOutcome(1e16), kInvalidOperation);
    EXPECT_EQ(roundingOutcome(-DBL_MAX), kInvalidOperation);
}

}  // namespace
}  // namespace matrices
