// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzers share: the decimal separators they try, and the way a
// broken property ends the run so that libFuzzer keeps the input.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/numbers/decimal_separator.h"

namespace matrices::fuzz {

// One, two and three bytes long in UTF-8, so that a separator is never
// mistaken for a single byte.
constexpr std::array<char32_t, 4> kSeparators{U',', U'.', U'\u066B', U'\u2396'};

inline void chooseSeparator(unsigned char selector)
{
    setSeparateurDecimal(kSeparators[selector % kSeparators.size()]);
}

// Prints the property and the text it failed on, then aborts.
[[noreturn]] inline void fail(const char* property, const std::string& text)
{
    std::fprintf(stderr, "broken: %s\ntext (%zu bytes): ", property, text.size());
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fprintf(stderr, "\nseparator: %s\n", SeparateurDecimal().c_str());
    std::abort();
}

}  // namespace matrices::fuzz
