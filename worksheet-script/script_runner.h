// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "engine/worksheet/cells.h"
#include "statement.h"
#include "engine/worksheet/worksheet.h"

namespace matrices::script {

// Runs a worksheet script against a plain store of the 76 texts, starting
// from the worksheet as the window shows it after start-up, and prints what
// the statements ask for.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);

    // Runs every line of the script; true when every line was understood.
    bool run(std::istream& script);

private:
    void execute(const SepStatement& statement);
    void execute(const SetStatement& statement);
    void execute(const PressStatement& statement);
    void execute(const ShowStatement& statement);
    void execute(const VarsStatement& statement);
    void execute(const ParseStatement& statement);
    void execute(const FormatStatement& statement);
    void execute(const RoundStatement& statement);

    void printMatrix(std::string_view name, const Matrix& matrix);

    std::ostream& out_;
    TextStore cells_;
    Worksheet worksheet_;
};

}  // namespace matrices::script
