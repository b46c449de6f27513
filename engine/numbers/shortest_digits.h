// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>

// Whether the standard library writes doubles with std::to_chars (the
// libc++ of some WebAssembly toolchains has only its integer overloads).
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define MATRICES_LIBRARY_WRITES_DOUBLES 1
#else
#define MATRICES_LIBRARY_WRITES_DOUBLES 0
#endif

namespace matrices {

// A finite double in the fewest significant digits that a correctly rounding
// reader reads back as that double, the closest to it of those: its sign, the
// digits without leading or trailing zeros ("0" for a zero) and the power of
// ten of the first digit. 1.5e-10 is {false, "15", -10}.
struct ShortestDigits {
    bool negative;
    std::string digits;
    int exponent;
};

// The digits from std::to_chars where the standard library writes doubles,
// else from searchedShortestDigits; both give the same.
ShortestDigits shortestDigits(double value);

// The same digits found with the C library's writer and reader alone: at each
// precision the correctly rounded digits and their two neighbours in the last
// digit, keeping the closest that reads back as the value (a neighbour can
// where the double's interval is lopsided, just above a power of two).
ShortestDigits searchedShortestDigits(double value);

// The value in the fewer characters of the fixed and the scientific form of
// its digits, fixed on a tie, as std::to_chars writes a double without a
// format: "0.001234", "1.5e-05", "1e+22", "-0". The fixed form of a whole
// number is its exact value ("1180591620717411303424" for 2^70).
std::string plainNumber(double value, const ShortestDigits& shortest);

}  // namespace matrices
