// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/exact_integer.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/powers_of_ten.h"
#include "engine/worksheet/texts.h"

namespace matrices {

namespace {

// ---- Reading ----

constexpr int kExponentStop = 500;

[[noreturn]] void rejectText(std::string_view text) { throw Failure(conversionFailureText(std::string(text))); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSign(char c) { return c == '+' || c == '-'; }

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

// The accumulator A of the digits: each digit makes it ten times larger plus
// the digit, both operations rounded to extended. While A times 10 plus a
// digit stays below 2^64 both operations are exact, so A is kept as an integer
// until then; from the first step that could round on, each step is done in
// extended precision.
class DigitAccumulator {
public:
    void add(int digit)
    {
        if (exact_) {
            if (whole_ <= kExactLimit) {
                whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            value_ = Extended(whole_);
            exact_ = false;
        }
        value_ = value_ * Extended(10) + Extended(digit);
    }

    Extended value() const { return exact_ ? Extended(whole_) : value_; }
    // An integer below 2^64 is finite; only the extended steps can overflow.
    bool finite() const { return exact_ || isfinite(value_); }

private:
    static constexpr std::uint64_t kExactLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

    std::uint64_t whole_ = 0;
    Extended value_ = 0;
    bool exact_ = true;
};

std::size_t readDigits(std::string_view text, std::size_t pos, DigitAccumulator& accumulator)
{
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        accumulator.add(text[pos] - '0');
    return pos;
}

bool separatorAt(std::string_view text, std::size_t pos, std::string_view separator)
{
    if (text.size() - pos < separator.size())
        return false;
    for (std::size_t k = 0; k < separator.size(); ++k)
        if (text[pos + k] != separator[k])
            return false;
    return true;
}

// ---- Writing ----

constexpr int kLowestDecade = -324;  // 10^-324 is below the smallest subnormal double
constexpr int kHighestDecade = 308;  // 10^308 is below the largest double
constexpr int kDecadeCount = kHighestDecade - kLowestDecade + 1;

constexpr std::int64_t powerOfTenInteger(int k) { return k == 0 ? 1 : 10 * powerOfTenInteger(k - 1); }

// A value is scaled to 18 digits and rounded to the 15 it shows, on the
// first digit that is not shown.
constexpr int kScaledDigits = 18;
constexpr int kShownDigits = 15;
constexpr std::int64_t kScaledLimit = powerOfTenInteger(kScaledDigits);
constexpr std::int64_t kShownLimit = powerOfTenInteger(kShownDigits);
constexpr std::int64_t kDroppedUnit = powerOfTenInteger(kScaledDigits - kShownDigits);
constexpr std::int64_t kRoundingHalf = kDroppedUnit / 2;
constexpr int kLowestPositional = -3;
constexpr int kHighestPositional = 15;

// Whether a non-negative double is at least 10^k, decided on exact integers:
// with value = s 2^e, compare s 10^max(-k,0) 2^max(e,0) with 10^max(k,0) 2^max(-e,0).
bool atLeastPowerOfTen(double value, int k)
{
    if (value == 0.0)
        return false;
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int e = binaryExponent - 53;
    ExactInteger left(significand);
    ExactInteger right(1);
    if (k < 0)
        left.multiplyByPowerOfTen(static_cast<unsigned>(-k));
    else
        right.multiplyByPowerOfTen(static_cast<unsigned>(k));
    if (e > 0)
        left.shiftLeft(static_cast<std::size_t>(e));
    else
        right.shiftLeft(static_cast<std::size_t>(-e));
    return left.compare(right) >= 0;
}

// Entry k - kLowestDecade is the smallest double at least 10^k: a double is
// at least 10^k exactly when it is at least that entry.
using DecadeTable = std::array<double, kDecadeCount>;

DecadeTable buildDecadeThresholds()
{
    DecadeTable thresholds{};
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (int k = kLowestDecade; k <= kHighestDecade; ++k) {
        double candidate = static_cast<double>(scaleByPowerOfTen(Extended(1), k, powerTables()));
        while (!atLeastPowerOfTen(candidate, k))
            candidate = std::nextafter(candidate, kInfinity);
        for (double below = std::nextafter(candidate, 0.0); atLeastPowerOfTen(below, k);
             below = std::nextafter(candidate, 0.0))
            candidate = below;
        thresholds[k - kLowestDecade] = candidate;
    }
    return thresholds;
}

// floor(log2(magnitude)) of a positive finite double: the unbiased exponent
// of its bits, or for a subnormal, whose exponent field is zero, the
// library's answer.
int binaryExponent(double magnitude)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int exponentField = static_cast<int>(bits >> 52);
    return exponentField != 0 ? exponentField - 1023 : std::ilogb(magnitude);
}

// The E with 10^(E-1) <= magnitude < 10^E, for a positive finite double, is
// one of two neighbours. With b = floor(log2(magnitude)), E - 1 =
// floor(log10(magnitude)) is floor(b log10(2)) or one more, since log10(2) <
// 1; the thresholds decide. 78913 / 2^18 is log10(2) closely enough that the
// product's floor is exact for every b of a double.
struct DecimalExponent {
    int lower;
    bool higher;  // E is lower + 1
};

DecimalExponent decimalExponent(double magnitude)
{
    static const DecadeTable thresholds = buildDecadeThresholds();
    const int b = binaryExponent(magnitude);
    const int k = (b * 78913) >> 18;  // floor(b log10(2)), an arithmetic shift
    return {k + 1, magnitude >= thresholds[k + 1 - kLowestDecade]};
}

// "00", "01", ..., "99": the two decimal digits of every number below 100.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int pair = 0; pair < 100; ++pair) {
        pairs[2 * pair] = static_cast<char>('0' + pair / 10);
        pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

// The 15 significant digits of a positive finite double as one integer, at
// least 10^14 and below 10^15, with E such that the value is 0.D times 10^E.
struct DecimalDigits {
    std::int64_t shown;
    int exponent;
};

DecimalDigits decimalDigits(double magnitude)
{
    const DecimalExponent candidates = decimalExponent(magnitude);
    const PowerTables& powers = powerTables();
    const Extended value(magnitude);
    int exponent = candidates.higher ? candidates.lower + 1 : candidates.lower;
    std::int64_t leading = 0;
    if constexpr (Extended::kOperationsOverlap) {
        // Scaled for both exponents, so that neither scaling waits for the
        // comparison that picks one; only the one picked is rounded to an
        // integer. The other is dropped: it can only raise masked flags, from
        // which no failure is read.
        const Extended forLower = scaleByPowerOfTen(value, kScaledDigits - candidates.lower, powers);
        const Extended forHigher = scaleByPowerOfTen(value, kScaledDigits - candidates.lower - 1, powers);
        leading = llrint(candidates.higher ? forHigher : forLower);
    } else {
        leading = llrint(scaleByPowerOfTen(value, kScaledDigits - exponent, powers));
    }
    if (leading == kScaledLimit) {
        leading /= 10;
        ++exponent;
    }
    // The 16th of the 18 digits decides; the exact value plays no part.
    std::int64_t shown = leading / kDroppedUnit;
    if (leading % kDroppedUnit >= kRoundingHalf)
        ++shown;
    if (shown == kShownLimit) {
        shown /= 10;
        ++exponent;
    }
    return {shown, exponent};
}

// The 15 digits written straight into their places in a text: digit k (from
// 0) at out + k, and from digit `split` on after a gap that the separator
// fills. Each is put in place once and no wider read follows the narrow
// writes, which would have to wait for them.
class PlacedDigits {
public:
    PlacedDigits(char* out, std::int64_t shown, int split, int gap) : out_(out), split_(split), gap_(gap)
    {
        // The 15 as 7 and 8, each of those as two groups of at most four,
        // and each group as two pairs: one division splits each.
        const auto high = static_cast<std::uint32_t>(shown / 100000000);
        const auto low = static_cast<std::uint32_t>(shown % 100000000);
        const std::uint32_t highFirst = high / 10000, highLast = high % 10000;
        const std::uint32_t lowFirst = low / 10000, lowLast = low % 10000;
        *place(0) = static_cast<char>('0' + highFirst / 100);
        putPair(1, highFirst % 100);
        putPair(3, highLast / 100);
        putPair(5, highLast % 100);
        putPair(7, lowFirst / 100);
        putPair(9, lowFirst % 100);
        putPair(11, lowLast / 100);
        putPair(13, lowLast % 100);
        while (*place(count_ - 1) == '0')
            --count_;
    }

    // The digits without the trailing zeros, at least one.
    int count() const { return count_; }

private:
    char* place(int k) const { return out_ + k + (k >= split_ ? gap_ : 0); }
    // Digits k and k + 1 in one store, unless the separator comes between.
    void putPair(int k, std::uint32_t pair) const
    {
        const char* const digits = &kDigitPairs[2 * pair];
        if (k + 1 == split_) {
            *place(k) = digits[0];
            *place(k + 1) = digits[1];
        } else {
            std::memcpy(place(k), digits, 2);
        }
    }

    char* out_;
    int split_;
    int gap_;
    int count_ = kShownDigits;
};

// Each writes at out and returns the end of what it wrote; the general
// format never fills a NumberText.

// The separator is one byte in nearly every locale.
char* putSeparator(char* out, std::string_view separator)
{
    if (separator.size() == 1) {
        *out++ = separator[0];
        return out;
    }
    for (const char c : separator)
        *out++ = c;
    return out;
}

// The zeros between the separator and the digits of a value below 1, at
// most three: all three are written, and the digits that follow overwrite
// those not needed.
char* putLeadingZeros(char* out, int count)
{
    constexpr char kZeros[] = "000";
    static_assert(sizeof kZeros - 1 == -kLowestPositional, "one zero for each decade below 1 written out");
    std::memcpy(out, kZeros, sizeof kZeros - 1);
    return out + count;
}

char* putDecimal(char* out, int value)
{
    char digits[10];
    int count = 0;
    do
        digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

}  // namespace

Extended LireNombre(std::string_view text)
{
    const std::string_view separator = SeparateurDecimal();
    const PowerTables& powers = powerTables();
    std::size_t pos = skipBlanks(text, 0);

    bool negative = false;
    if (pos < text.size() && isSign(text[pos])) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t numberStart = pos;
    DigitAccumulator accumulator;
    pos = readDigits(text, pos, accumulator);
    std::size_t fractionDigits = 0;
    if (separatorAt(text, pos, separator)) {
        pos += separator.size();
        const std::size_t fractionStart = pos;
        pos = readDigits(text, pos, accumulator);
        fractionDigits = pos - fractionStart;
    }
    if (pos == numberStart)
        rejectText(text);

    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && isSign(text[pos])) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        // The digit that brings the exponent to 500 or more is its last one.
        int magnitude = 0;
        for (; pos < text.size() && isDigit(text[pos]) && magnitude < kExponentStop; ++pos)
            magnitude = 10 * magnitude + (text[pos] - '0');
        exponent = negativeExponent ? -magnitude : magnitude;
    }

    pos = skipBlanks(text, pos);
    if (pos != text.size())
        rejectText(text);

    // Too many digits overflow the accumulator, whatever the scale after it.
    if (!accumulator.finite())
        rejectText(text);
    const Extended digits = accumulator.value();
    const long long scale = std::max(static_cast<long long>(exponent) - static_cast<long long>(fractionDigits),
                                     static_cast<long long>(kZeroScale));
    Extended value = scaleByPowerOfTen(digits, static_cast<int>(scale), powers);
    if (negative)
        value = -value;
    // Dividing a finite value cannot overflow; only a positive scale can.
    if (scale > 0 && !isfinite(value))
        rejectText(text);
    return value;
}

std::string_view EcrireNombre(double value, NumberText& room)
{
    char* const start = room.data();
    char* out = start;
    if (value == 0.0) {
        *out++ = '0';
        return {start, 1};
    }
    const std::string_view separator = SeparateurDecimal();
    const DecimalDigits decimal = decimalDigits(std::fabs(value));
    const int exponent = decimal.exponent;
    const int gap = static_cast<int>(separator.size());

    if (value < 0.0)
        *out++ = '-';
    if (exponent >= kLowestPositional && exponent <= kHighestPositional) {
        if (exponent <= 0) {
            *out++ = '0';
            out = putSeparator(out, separator);
            out = putLeadingZeros(out, -exponent);
            const PlacedDigits digits(out, decimal.shown, kShownDigits, 0);
            out += digits.count();
        } else {
            const PlacedDigits digits(out, decimal.shown, exponent, gap);
            if (digits.count() <= exponent) {
                out += exponent;  // the digits, then zeros
            } else {
                putSeparator(out + exponent, separator);
                out += digits.count() + gap;
            }
        }
    } else {
        const PlacedDigits digits(out, decimal.shown, 1, gap);
        if (digits.count() > 1) {
            putSeparator(out + 1, separator);
            out += digits.count() + gap;
        } else {
            out += 1;
        }
        *out++ = 'E';
        const int power = exponent - 1;
        if (power < 0)
            *out++ = '-';
        out = putDecimal(out, power < 0 ? -power : power);
    }
    return {start, static_cast<std::size_t>(out - start)};
}

std::string EcrireNombre(double value)
{
    NumberText room;
    return std::string(EcrireNombre(value, room));
}

double ArrondirMillieme(double value)
{
    const double thousandth = static_cast<double>(Extended(1) / Extended(1000));
    const Extended count = rint(Extended(value) / Extended(thousandth));
    const Extended twoToThe63 = Extended(std::uint64_t{1} << 63);
    if (count < -twoToThe63 || count >= twoToThe63)
        throwInvalidOperation();
    // Through the integer, so that a count of zero gives a positive zero.
    const std::int64_t thousandths = llrint(count);
    return storeDouble(Extended(thousandths) * Extended(thousandth));
}

}  // namespace matrices
