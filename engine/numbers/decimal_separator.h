// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace matrices {

namespace detail {

// Where the separator is kept; only setSeparateurDecimal changes it.
inline std::string& separatorBytes()
{
    static std::string bytes = ".";
    return bytes;
}

}  // namespace detail

// The decimal separator, one Unicode character held as its UTF-8 bytes.
// Read from the locale at start-up; "." until then. Inline, as every number
// read or written asks for it.
inline const std::string& SeparateurDecimal() { return detail::separatorBytes(); }
void setSeparateurDecimal(char32_t character);

// The separator a locale's decimal symbol gives: the symbol itself when it is
// exactly one character, else ".".
char32_t separatorForSymbol(const std::u32string& symbol);

}  // namespace matrices
