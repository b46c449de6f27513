// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/numbers/extended.h"
#include "engine/worksheet/failure.h"

namespace matrices {

// A cell text read as a number, in extended precision. Throws the conversion
// failure quoting the text when the reading rules reject it.
Extended LireNombre(std::string_view text);

// An extended value rounded to the nearest double; throws the overflow failure
// when the rounded magnitude lies beyond the largest finite double.
inline double storeDouble(Extended value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throwOverflow();
    return stored;
}

// Room for the longest text of the general format: a sign, one digit, the
// separator (up to four bytes), 14 digits, "E", a sign and three digits.
using NumberText = std::array<char, 32>;

// A finite double in the general format: at most 15 significant digits, with
// SeparateurDecimal(). The first form writes into the given room and returns
// a view of it, allocating nothing.
std::string_view EcrireNombre(double value, NumberText& room);
std::string EcrireNombre(double value);

// A double rounded to the nearest thousandth; throws the invalid-operation
// failure when the count of thousandths leaves the 64-bit integer range.
double ArrondirMillieme(double value);

}  // namespace matrices
