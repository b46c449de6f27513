// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/worksheet/commands.h"

namespace matrices::script {

// The eight statements of a worksheet script, one a line.
struct SepStatement {
    char32_t separator;
};
struct SetStatement {
    int field;
    std::string text;
};
struct PressStatement {
    const Command* button;
};
struct ShowStatement {};
struct VarsStatement {};
struct ParseStatement {
    std::string text;
};
struct FormatStatement {
    double value;
};
struct RoundStatement {
    double value;
};

using Statement = std::variant<SepStatement, SetStatement, PressStatement, ShowStatement, VarsStatement,
                               ParseStatement, FormatStatement, RoundStatement>;

// Whether a line is skipped: empty, only blanks and tabs, or starting with #.
bool isIgnoredLine(std::string_view line);

// The statement a line holds: its keyword, then one blank before each further
// word and nothing after the last one. Nothing when the line is not a statement.
std::optional<Statement> readStatement(std::string_view line);

}  // namespace matrices::script
