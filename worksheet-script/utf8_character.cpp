// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8_character.h"

#include <cstdint>

namespace matrices::script {

// Decodes one UTF-8 character and refuses anything else. The lead byte fixes the length, its own
// payload bits and the smallest code that needs that length; each following byte then adds 6 bits.
std::optional<char32_t> readSingleUtf8Character(std::string_view bytes)
{
    if (bytes.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes.front());
    std::size_t length;
    std::uint32_t code;
    std::uint32_t smallest;
    if (lead < 0x80) {
        length = 1;
        code = lead;
        smallest = 0;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Refuses both truncated characters and extra bytes, and keeps the loop within the view.
    if (bytes.size() != length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto continuation = static_cast<unsigned char>(bytes[k]);
        if ((continuation & 0xC0) != 0x80)
            return std::nullopt;
        // For C3 A9, the lead gives 3, then 3 * 64 + 41 = 233, which is U+00E9.
        code = (code << 6) | (continuation & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes require, so this overlong form is refused.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return static_cast<char32_t>(code);
}

}  // namespace matrices::script
