// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace matrices::script {

// A TEXT between double quotes, with three escapes: \\ for a backslash, \" for
// a double quote and \t for a tab. Every other byte stands for itself.

// The text that a quoted word stands for, or nothing when the word does not
// start with a quote, ends before its closing quote, goes on after it, or
// holds a backslash before any other character.
std::optional<std::string> readQuotedText(std::string_view word);

// The text in quotes, escaped the same way.
std::string writeQuotedText(const std::string& text);

}  // namespace matrices::script
