// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace matrices::script {

// A double written as the 16 hexadecimal digits of its bit pattern, most
// significant first. Reading takes either case; writing gives lower case.
std::optional<double> readHexDouble(std::string_view digits);
std::string writeHexDouble(double value);

}  // namespace matrices::script
