// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement.h"

#include <cmath>

#include "engine/worksheet/cells.h"
#include "hex_double.h"
#include "quoted_text.h"
#include "utf8_character.h"

namespace matrices::script {

namespace {

// The first word of the text and what follows the blank after it; the rest
// is absent when no blank follows the word.
struct Split {
    std::string_view word;
    // Absent and empty differ: "show" leaves it absent, while "show" with a trailing blank gives
    // an empty rest and is refused by readStatement.
    std::optional<std::string_view> rest;
};

// Cuts at the first blank only, so blanks inside a quoted text survive: set a11 "1 2" gives set,
// then a11 "1 2" for readSet to cut again. Both views point into the caller's text, which must
// outlive them.
Split splitFirstWord(std::string_view text)
{
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

std::optional<Statement> readSep(std::string_view argument)
{
    const std::optional<char32_t> separator = readSingleUtf8Character(argument);
    // Control characters below U+0020, such as a tab, are refused; a blank is 32 and passes.
    if (!separator || *separator < 32)
        return std::nullopt;
    return SepStatement{*separator};
}

std::optional<Statement> readSet(std::string_view arguments)
{
    const Split split = splitFirstWord(arguments);
    if (!split.rest)
        return std::nullopt;
    const std::optional<int> field = fieldIndex(split.word);
    std::optional<std::string> text = readQuotedText(*split.rest);
    if (!field || !text)
        return std::nullopt;
    return SetStatement{*field, std::move(*text)};
}

std::optional<Statement> readPress(std::string_view name)
{
    // The whole rest of the line is looked up, so a trailing blank counts as part of the name.
    const Command* button = findCommand(name);
    if (!button)
        return std::nullopt;
    return PressStatement{button};
}

std::optional<Statement> readParse(std::string_view argument)
{
    std::optional<std::string> text = readQuotedText(argument);
    if (!text)
        return std::nullopt;
    return ParseStatement{std::move(*text)};
}

std::optional<double> readFiniteHexDouble(std::string_view argument)
{
    const std::optional<double> value = readHexDouble(argument);
    // Sixteen digits can also spell an infinity or a NaN: 7ff0000000000000 is infinity and makes
    // the line bad, so format and round get finite values only.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

}  // namespace

bool isIgnoredLine(std::string_view line)
{
    // An empty line already meets the first test, so front() is never called on one. The # must be
    // the very first character; after a blank it makes the line bad.
    return line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#';
}

std::optional<Statement> readStatement(std::string_view line)
{
    const Split split = splitFirstWord(line);
    const std::string_view keyword = split.word;
    // Only show and vars stand alone; any other keyword without a blank after it is refused here.
    if (!split.rest) {
        if (keyword == "show")
            return ShowStatement{};
        if (keyword == "vars")
            return VarsStatement{};
        return std::nullopt;
    }
    const std::string_view arguments = *split.rest;
    if (keyword == "sep")
        return readSep(arguments);
    if (keyword == "set")
        return readSet(arguments);
    if (keyword == "press")
        return readPress(arguments);
    if (keyword == "parse")
        return readParse(arguments);
    if (keyword == "format" || keyword == "round") {
        const std::optional<double> value = readFiniteHexDouble(arguments);
        if (!value)
            return std::nullopt;
        if (keyword == "format")
            return FormatStatement{*value};
        return RoundStatement{*value};
    }
    return std::nullopt;
}

}  // namespace matrices::script
