// SPDX-License-Identifier: GPL-3.0-or-later
// Cell texts of arbitrary bytes read as LireMatrices reads them: LireNombre,
// then the store into a double. The first byte picks the decimal separator.
//
// Properties: nothing but the conversion failure quoting the whole text, or
// the overflow failure of the store, ever leaves; an accepted value is finite,
// negative exactly when the text's first non-blank character is "-", and
// overflows the store only beyond the largest double; leading and trailing
// blanks change neither whether a text is accepted nor, to the last bit, its value.

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/numbers/extended.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"
#include "fuzz_check.h"
#include "engine/numbers/number_text.h"
#include "engine/worksheet/texts.h"

namespace {

using matrices::fuzz::fail;

struct Reading {
    bool accepted;
    matrices::Extended value;
};

Reading read(const std::string& text)
{
    try {
        return {true, matrices::LireNombre(text)};
    } catch (const matrices::Failure& failure) {
        matrices::establishFloatEnvironment();
        if (failure.message() != matrices::conversionFailureText(text))
            fail("a rejected text raises the conversion failure quoting it", text);
        return {false, matrices::Extended(0)};
    }
}

bool sameBits(matrices::Extended a, matrices::Extended b)
{
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

std::string withoutOuterBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void checkStore(matrices::Extended value, const std::string& text)
{
    try {
        const double stored = matrices::storeDouble(value);
        if (!std::isfinite(stored))
            fail("a stored double is finite", text);
    } catch (const matrices::Failure& failure) {
        matrices::establishFloatEnvironment();
        if (failure.message() != matrices::kOverflowText)
            fail("the store fails only with the overflow failure", text);
        const matrices::Extended largest = DBL_MAX;
        if (value <= largest && value >= -largest)
            fail("the store overflows only beyond the largest double", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    matrices::establishFloatEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    matrices::fuzz::chooseSeparator(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Reading reading = read(text);
    const std::string stripped = withoutOuterBlanks(text);
    const Reading strippedReading = read(stripped);
    if (reading.accepted != strippedReading.accepted)
        fail("outer blanks do not decide whether a text is accepted", text);
    if (!reading.accepted)
        return 0;
    if (!sameBits(reading.value, strippedReading.value))
        fail("outer blanks do not change the value", text);
    if (!isfinite(reading.value))
        fail("an accepted value is finite", text);
    if (signbit(reading.value) != (stripped.front() == '-'))
        fail("an accepted value is negative exactly after a minus sign", text);
    checkStore(reading.value, text);
    return 0;
}
