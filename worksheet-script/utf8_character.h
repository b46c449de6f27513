// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace matrices::script {

// The code point of bytes that are exactly one well-formed UTF-8 character
// (shortest form, no surrogate, at most U+10FFFF), or nothing.
std::optional<char32_t> readSingleUtf8Character(std::string_view bytes);

}  // namespace matrices::script
