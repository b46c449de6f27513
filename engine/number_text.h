// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "extended.h"

namespace matrices {

// A cell text read as a number, in extended precision. Throws the conversion
// failure quoting the text when the reading rules reject it.
Extended LireNombre(const std::string& text);

// An extended value rounded to the nearest double; throws the overflow failure
// when the rounded magnitude lies beyond the largest finite double.
double storeDouble(Extended value);

// A finite double in the general format: at most 15 significant digits, with
// SeparateurDecimal().
std::string EcrireNombre(double value);

// A double rounded to the nearest thousandth; throws the invalid-operation
// failure when the count of thousandths leaves the 64-bit integer range.
double ArrondirMillieme(double value);

}  // namespace matrices
