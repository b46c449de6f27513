// SPDX-License-Identifier: GPL-3.0-or-later
#include "quoted_text.h"

namespace matrices::script {

// Translates between raw text and its quoted form in a script. Reading undoes exactly the three
// escapes that writing produces, so written text reads back unchanged.
std::optional<std::string> readQuotedText(std::string_view word)
{
    if (word.empty() || word.front() != '"')
        return std::nullopt;
    std::string text;
    for (std::size_t k = 1; k < word.size(); ++k) {
        const char c = word[k];
        // An unescaped quote must be the last byte: "a"b is refused at its second quote.
        if (c == '"')
            return k + 1 == word.size() ? std::optional<std::string>(text) : std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        // Steps onto the escaped character, so that an escaped quote is not taken for the closing
        // one. A word ending in a backslash is refused.
        if (++k == word.size())
            return std::nullopt;
        switch (word[k]) {
        case '\\': text += '\\'; break;
        case '"': text += '"'; break;
        case 't': text += '\t'; break;
        default: return std::nullopt;
        }
    }
    // The bytes ran out before a closing quote.
    return std::nullopt;
}

std::string writeQuotedText(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '\\': quoted += "\\\\"; break;
        case '"': quoted += "\\\""; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c; break;
        }
    }
    return quoted + '"';
}

}  // namespace matrices::script
