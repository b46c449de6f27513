// SPDX-License-Identifier: GPL-3.0-or-later
// Finite doubles, from the first 8 input bytes, written by EcrireNombre and
// read back by LireNombre; a 9th byte picks the decimal separator.
//
// Properties: the text is 1 to 22 characters of an optional "-" (for a
// negative value only), a mantissa of at most 15 significant digits with at
// most one separator that neither ends it nor is followed by a trailing zero,
// and an optional exponent "E", "-"?, digits without a leading zero. Read
// back, it gives a value within half a unit of the 15th significant digit
// (plus the half unit of the 18th that the 18-digit step may add, and the
// extended roundings of both conversions); only the store of that value may
// fail, and only beyond the largest double. The stored value writes the same text.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/extended.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"
#include "fuzz_check.h"
#include "engine/numbers/number_text.h"
#include "engine/worksheet/texts.h"

namespace {

using matrices::fuzz::fail;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

void checkLayout(double value, const std::string& text)
{
    const std::string& separator = matrices::SeparateurDecimal();
    if (text.empty() || characterCount(text) > 22)
        fail("the text has 1 to 22 characters", text);
    std::size_t pos = 0;
    const bool minus = text[0] == '-';
    if (minus)
        ++pos;
    if (minus != (value < 0.0))
        fail("a minus sign exactly for a negative value", text);

    const std::size_t mantissaEnd = std::min(text.find('E'), text.size());
    const std::string mantissa = text.substr(pos, mantissaEnd - pos);
    const std::size_t separatorAt = mantissa.find(separator);
    std::string digits = mantissa;
    if (separatorAt != std::string::npos) {
        digits.erase(separatorAt, separator.size());
        if (separatorAt + separator.size() == mantissa.size())
            fail("the separator never ends the mantissa", text);
        if (mantissa.back() == '0')
            fail("no trailing zero after the separator", text);
    }
    if (digits.empty())
        fail("the mantissa has digits", text);
    for (char c : digits)
        if (!isDigit(c))
            fail("the mantissa is digits and one separator", text);
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos && digits.size() - firstSignificant > 15)
        fail("at most 15 significant digits", text);

    if (mantissaEnd == text.size())
        return;
    std::size_t exponentPos = mantissaEnd + 1;
    if (exponentPos < text.size() && text[exponentPos] == '-')
        ++exponentPos;
    const std::string exponent = text.substr(exponentPos);
    if (exponent.empty() || exponent[0] == '0' || exponent.find_first_not_of("0123456789") != std::string::npos)
        fail("the exponent is digits without a leading zero", text);
}

// The E with 10^(E-1) <= magnitude < 10^E. The powers are extended values
// within an ulp of the exact ones; a magnitude that close to a power of ten
// can only be given the smaller E, which makes the bound below tighter by a
// factor of ten, still far above the error of such a value's text.
int decimalExponent(long double magnitude)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    while (std::pow(10.0L, exponent - 1) > magnitude)
        --exponent;
    while (std::pow(10.0L, exponent) <= magnitude)
        ++exponent;
    return exponent;
}

// The fuzzers run on x86-64, whose long double has the extended format's bits.
long double asLongDouble(matrices::Extended x)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t signExponent = x.signExponent();
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signExponent, sizeof signExponent);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void checkReadBack(double value, const std::string& text)
{
    long double readBack = 0.0L;
    matrices::Extended extendedReadBack;
    try {
        extendedReadBack = matrices::LireNombre(text);
        readBack = asLongDouble(extendedReadBack);
    } catch (const matrices::Failure&) {
        fail("a written text reads back", text);
    }
    if (value == 0.0) {
        if (readBack != 0.0L)
            fail("a zero reads back as zero", text);
    } else {
        const long double magnitude = std::fabs(static_cast<long double>(value));
        const long double unit = std::pow(10.0L, decimalExponent(magnitude) - 15);
        const long double bound = 0.5005L * unit + magnitude * 0x1p-60L;
        if (std::fabs(readBack - static_cast<long double>(value)) > bound)
            fail("the text reads back within half a unit of its 15th digit", text);
    }

    double stored = 0.0;
    try {
        stored = matrices::storeDouble(extendedReadBack);
    } catch (const matrices::Failure& failure) {
        matrices::establishFloatEnvironment();
        if (failure.message() != matrices::kOverflowText || std::fabs(readBack) <= static_cast<long double>(DBL_MAX))
            fail("the store of a read-back text fails only beyond the largest double", text);
        return;
    }
    if (matrices::EcrireNombre(stored) != text)
        fail("the value read back writes the same text", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    matrices::establishFloatEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0.0;
    if (size < sizeof value)
        return 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    matrices::fuzz::chooseSeparator(size > sizeof value ? data[sizeof value] : 0);

    const std::string text = matrices::EcrireNombre(value);
    checkLayout(value, text);
    checkReadBack(value, text);
    return 0;
}
