// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/decimal_separator.h"

#include <cstdint>

namespace matrices {

namespace {

// Encodes one character as one to four UTF-8 bytes and stores it as the separator that number
// reading and writing share.
std::string utf8(char32_t character)
{
    const auto code = static_cast<std::uint32_t>(character);
    auto continuation = [code](int shift) { return static_cast<char>(0x80 | ((code >> shift) & 0x3F)); };
    if (code < 0x80)
        return std::string(1, static_cast<char>(code));
    // For example U+066B gives D9 AB: its upper five bits are 19 hexadecimal, its lower six 2B.
    if (code < 0x800)
        return {static_cast<char>(0xC0 | (code >> 6)), continuation(0)};
    if (code < 0x10000)
        return {static_cast<char>(0xE0 | (code >> 12)), continuation(6), continuation(0)};
    return {static_cast<char>(0xF0 | (code >> 18)), continuation(12), continuation(6), continuation(0)};
}

}  // namespace

void setSeparateurDecimal(char32_t character) { detail::separatorBytes() = utf8(character); }

char32_t separatorForSymbol(const std::u32string& symbol)
{
    // An empty symbol or one of several characters falls back to the full stop.
    return symbol.size() == 1 ? symbol.front() : U'.';
}

}  // namespace matrices
