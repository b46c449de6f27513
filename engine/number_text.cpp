// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "decimal_separator.h"
#include "exact_integer.h"
#include "failure.h"
#include "powers_of_ten.h"

namespace matrices {

namespace {

// ---- Reading ----

constexpr int kExponentStop = 500;

[[noreturn]] void rejectText(const std::string& text) { throw Failure(conversionFailureText(text)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSign(char c) { return c == '+' || c == '-'; }

std::size_t skipBlanks(const std::string& text, std::size_t pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

// Each digit makes the accumulator ten times larger plus the digit, both
// operations rounded to extended.
std::size_t readDigits(const std::string& text, std::size_t pos, Extended& accumulator)
{
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        accumulator = accumulator * 10.0L + static_cast<Extended>(text[pos] - '0');
    return pos;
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
        double candidate = static_cast<double>(scaleByPowerOfTen(1.0L, k));
        while (!atLeastPowerOfTen(candidate, k))
            candidate = std::nextafter(candidate, kInfinity);
        for (double below = std::nextafter(candidate, 0.0); atLeastPowerOfTen(below, k);
             below = std::nextafter(candidate, 0.0))
            candidate = below;
        thresholds[k - kLowestDecade] = candidate;
    }
    return thresholds;
}

// The E with 10^(E-1) <= magnitude < 10^E, for a positive finite double.
int decimalExponent(double magnitude)
{
    static const DecadeTable thresholds = buildDecadeThresholds();
    // The last threshold not above the magnitude is that of 10^(E-1).
    const auto above = std::upper_bound(thresholds.begin(), thresholds.end(), magnitude);
    return static_cast<int>(above - thresholds.begin()) + kLowestDecade;
}

// The significant digits of a positive finite double, at most 15 and without
// trailing zeros, with E such that the value is 0.D times 10^E.
struct DecimalDigits {
    std::string digits;
    int exponent;
};

DecimalDigits decimalDigits(double magnitude)
{
    int exponent = decimalExponent(magnitude);
    const Extended scaled = scaleByPowerOfTen(magnitude, kScaledDigits - exponent);
    std::int64_t leading = std::llrint(scaled);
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
    std::string digits(kShownDigits, '0');
    for (int k = kShownDigits - 1; k >= 0; --k, shown /= 10)
        digits[k] = static_cast<char>('0' + shown % 10);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

}  // namespace

Extended LireNombre(const std::string& text)
{
    const std::string& separator = SeparateurDecimal();
    std::size_t pos = skipBlanks(text, 0);

    bool negative = false;
    if (pos < text.size() && isSign(text[pos])) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t numberStart = pos;
    Extended accumulator = 0.0L;
    pos = readDigits(text, pos, accumulator);
    std::size_t fractionDigits = 0;
    if (text.compare(pos, separator.size(), separator) == 0) {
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
    if (!std::isfinite(accumulator))
        rejectText(text);
    const long long scale = std::max(static_cast<long long>(exponent) - static_cast<long long>(fractionDigits),
                                     static_cast<long long>(kZeroScale));
    Extended value = scaleByPowerOfTen(accumulator, static_cast<int>(scale));
    if (negative)
        value = -value;
    if (!std::isfinite(value))
        rejectText(text);
    return value;
}

double storeDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throwOverflow();
    return stored;
}

std::string EcrireNombre(double value)
{
    if (value == 0.0)
        return "0";
    const std::string& separator = SeparateurDecimal();
    const DecimalDigits decimal = decimalDigits(std::fabs(value));
    const std::string& digits = decimal.digits;
    const int exponent = decimal.exponent;
    const auto digitCount = static_cast<int>(digits.size());

    std::string text = value < 0.0 ? "-" : "";
    if (exponent >= kLowestPositional && exponent <= kHighestPositional) {
        if (exponent <= 0) {
            text += "0" + separator + std::string(-exponent, '0') + digits;
        } else if (digitCount <= exponent) {
            text += digits + std::string(exponent - digitCount, '0');
        } else {
            text += digits.substr(0, exponent) + separator + digits.substr(exponent);
        }
    } else {
        text += digits[0];
        if (digitCount > 1)
            text += separator + digits.substr(1);
        text += 'E';
        const int power = exponent - 1;
        if (power < 0)
            text += '-';
        text += std::to_string(power < 0 ? -power : power);
    }
    return text;
}

double ArrondirMillieme(double value)
{
    const double thousandth = static_cast<double>(1.0L / 1000.0L);
    const Extended count = std::rint(static_cast<Extended>(value) / thousandth);
    if (count < -0x1p63L || count > 0x1p63L - 1.0L)
        throwInvalidOperation();
    // Through the integer, so that a count of zero gives a positive zero.
    const auto thousandths = static_cast<std::int64_t>(count);
    return storeDouble(static_cast<Extended>(thousandths) * thousandth);
}

}  // namespace matrices
