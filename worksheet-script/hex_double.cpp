// SPDX-License-Identifier: GPL-3.0-or-later
#include "hex_double.h"

#include <cstdint>
#include <cstring>

namespace matrices::script {

namespace {

// Converts between a double and the 16 hexadecimal digits of its bits, so a value survives the
// round trip exactly, with no decimal rounding. Both directions copy the bits through a 64-bit
// integer.
constexpr int kDigitCount = 16;

std::optional<int> hexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<double> readHexDouble(std::string_view digits)
{
    if (digits.size() != kDigitCount)
        return std::nullopt;
    std::uint64_t pattern = 0;
    for (char digit : digits) {
        const std::optional<int> value = hexDigitValue(digit);
        if (!value)
            return std::nullopt;
        // Sixteen digits of 4 bits fill the 64 bits exactly, so no bit is shifted out. For
        // instance 3ff0000000000000 gives 1.0.
        pattern = (pattern << 4) | static_cast<std::uint64_t>(*value);
    }
    double result;
    std::memcpy(&result, &pattern, sizeof result);
    return result;
}

std::string writeHexDouble(double value)
{
    std::uint64_t pattern;
    std::memcpy(&pattern, &value, sizeof pattern);
    std::string digits(kDigitCount, '0');
    // Digits are filled from the last to the first because the lowest 4 bits come off first.
    for (int k = kDigitCount - 1; k >= 0; --k) {
        digits[k] = "0123456789abcdef"[pattern & 0xF];
        pattern >>= 4;
    }
    return digits;
}

}  // namespace matrices::script
