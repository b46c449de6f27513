// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/shortest_digits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace matrices {

namespace {

// The digits of mantissa x 10^lastPower, its trailing zeros dropped.
ShortestDigits digitsOf(bool negative, std::uint64_t mantissa, int lastPower)
{
    std::string digits = std::to_string(mantissa);
    const int exponent = lastPower + static_cast<int>(digits.size()) - 1;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {negative, digits, exponent};
}

// Whether mantissa x 10^lastPower reads back as the magnitude. The text has
// no decimal mark, so the locale cannot change how it reads.
bool readsBack(std::uint64_t mantissa, int lastPower, double magnitude)
{
    std::array<char, 48> text;
    std::snprintf(text.data(), text.size(), "%llue%d", static_cast<unsigned long long>(mantissa), lastPower);
    return std::strtod(text.data(), nullptr) == magnitude;
}

// The candidates of a precision, and whether one of them reads back.
struct Precision {
    std::uint64_t mantissa;
    int lastPower;
    bool readsBack;
};

// The closest digits of the precision that read back as the magnitude. The
// correctly rounded digits are the closest; when they fall outside the
// double's interval on one side, only the neighbour on the other side can
// fall inside, so the first candidate that reads back is the closest.
Precision tryPrecision(double magnitude, int precision)
{
    std::array<char, 48> text;
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, magnitude);
    // The digits around the mark, whatever mark the locale writes.
    std::uint64_t rounded = 0;
    const char* c = text.data();
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            rounded = 10 * rounded + static_cast<std::uint64_t>(*c - '0');
    const int lastPower = std::atoi(c + 1) - (precision - 1);
    for (const std::uint64_t mantissa : {rounded, rounded - 1, rounded + 1})
        if (readsBack(mantissa, lastPower, magnitude))
            return {mantissa, lastPower, true};
    return {rounded, lastPower, false};
}

std::string scientificForm(const ShortestDigits& shortest)
{
    std::string text = shortest.negative ? "-" : "";
    text += shortest.digits.front();
    if (shortest.digits.size() > 1)
        text.append(".").append(shortest.digits, 1);
    text += shortest.exponent < 0 ? "e-" : "e+";
    const int power = std::abs(shortest.exponent);
    if (power < 10)
        text += '0';
    return text + std::to_string(power);
}

}  // namespace

ShortestDigits searchedShortestDigits(double value)
{
    const double magnitude = std::fabs(value);
    // Seventeen digits always read back, and whenever some digits do, more
    // digits do too: the fewest are found by halving the range.
    int fewest = 1;
    int most = 17;
    Precision found = tryPrecision(magnitude, most);
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        const Precision tried = tryPrecision(magnitude, middle);
        if (tried.readsBack) {
            found = tried;
            most = middle;
        } else {
            fewest = middle + 1;
        }
    }
    return digitsOf(std::signbit(value), found.mantissa, found.lastPower);
}

#if MATRICES_LIBRARY_WRITES_DOUBLES
ShortestDigits shortestDigits(double value)
{
    std::array<char, 32> text;
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    const std::string_view chars(text.data(), static_cast<std::size_t>(written.ptr - text.data()));
    ShortestDigits shortest{std::signbit(value), {}, 0};
    const std::size_t letter = chars.find('e');
    for (const char c : chars.substr(0, letter))
        if (c >= '0' && c <= '9')
            shortest.digits += c;
    std::string_view exponent = chars.substr(letter + 1);
    const bool negativeExponent = exponent.front() == '-';
    exponent.remove_prefix(1);
    for (const char c : exponent)
        shortest.exponent = 10 * shortest.exponent + (c - '0');
    if (negativeExponent)
        shortest.exponent = -shortest.exponent;
    return shortest;
}
#else
ShortestDigits shortestDigits(double value)
{
    return searchedShortestDigits(value);
}
#endif

std::string plainNumber(double value, const ShortestDigits& shortest)
{
    const int count = static_cast<int>(shortest.digits.size());
    const int exponent = shortest.exponent;
    const std::string scientific = scientificForm(shortest);
    const int sign = shortest.negative ? 1 : 0;
    // A whole number, a number with a fraction and an integer part, a
    // fraction alone.
    const int fixedLength = sign + (exponent >= count - 1 ? exponent + 1
                                    : exponent >= 0      ? count + 1
                                                         : count + 1 - exponent);
    if (fixedLength > static_cast<int>(scientific.size()))
        return scientific;
    std::string text = shortest.negative ? "-" : "";
    if (exponent >= count - 1) {
        // Below 10^22, so its exact value has as many digits as its
        // shortest digits followed by zeros.
        std::array<char, 32> whole;
        std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(value));
        return text + whole.data();
    }
    if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        return text + shortest.digits.substr(0, integerDigits) + "." + shortest.digits.substr(integerDigits);
    }
    return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + shortest.digits;
}

}  // namespace matrices
