// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_runner.h"

#include <optional>
#include <string>

#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "hex_double.h"
#include "engine/numbers/number_text.h"
#include "quoted_text.h"
#include "engine/worksheet/run_command.h"

namespace matrices::script {

// Carries out a script line by line against one worksheet, so a later line sees the cells and the
// decimal separator that earlier lines left. run reads and counts the lines, readStatement turns
// each into a Statement, and std::visit picks the execute overload for its type. Edits go straight
// into cells_, which worksheet_ is built on, while presses go through runCommand. cells_ must
// therefore stay declared before worksheet_, as members are built in declaration order.
ScriptRunner::ScriptRunner(std::ostream& out) : out_(out), worksheet_(cells_)
{
    establishFloatEnvironment();
    // The separator is not a member of the runner, so it is set here rather than left as earlier
    // code had it.
    setSeparateurDecimal(U',');
    worksheet_.ResetClick();
}

bool ScriptRunner::run(std::istream& script)
{
    bool understood = true;
    long lineNumber = 0;
    std::string line;
    while (std::getline(script, line)) {
        // Ignored lines are counted too, so the number after "bad" is the line's place in the
        // script.
        ++lineNumber;
        // getline reaches the end of input only when no newline closed the line. A carriage return
        // is thus dropped as half of a CRLF ending, but kept on an unterminated last line.
        const bool endedByNewline = !script.eof();
        if (endedByNewline && !line.empty() && line.back() == '\r')
            line.pop_back();
        if (isIgnoredLine(line))
            continue;
        const std::optional<Statement> statement = readStatement(line);
        if (!statement) {
            out_ << "bad " << lineNumber << '\n';
            understood = false;
            continue;
        }
        std::visit([this](const auto& s) { execute(s); }, *statement);
    }
    return understood;
}

void ScriptRunner::execute(const SepStatement& statement) { setSeparateurDecimal(statement.separator); }

void ScriptRunner::execute(const SetStatement& statement) { cells_.setText(statement.field, statement.text); }

void ScriptRunner::execute(const PressStatement& statement)
{
    // Never null here, because readPress refuses a name that findCommand does not know.
    const Command& button = *statement.button;
    // A text returned by the command is printed as an error but leaves the result of run alone,
    // which tells only whether the lines were understood.
    if (const std::optional<std::string> box = runCommand(worksheet_, button))
        out_ << "error " << button.name << ' ' << writeQuotedText(*box) << '\n';
    else
        out_ << "ok " << button.name << '\n';
}

void ScriptRunner::execute(const ShowStatement&)
{
    for (int field = 0; field < kFieldCount; ++field)
        out_ << fieldName(field) << ' ' << writeQuotedText(std::string(cells_.text(field))) << '\n';
}

void ScriptRunner::execute(const VarsStatement&)
{
    const NumericState& numbers = worksheet_.numericState();
    for (const MatrixVariable& variable : kMatrixVariables)
        printMatrix(variable.name, numbers.*variable.member);
    for (const NumberVariable& variable : kNumberVariables)
        out_ << variable.name << ' ' << writeHexDouble(numbers.*variable.member) << '\n';
}

void ScriptRunner::execute(const ParseStatement& statement)
{
    double value = 0.0;
    // The lambda hands its result out through value, which is printed only when the step returned
    // no text.
    if (const std::optional<std::string> box = runStep([&] { value = storeDouble(LireNombre(statement.text)); }))
        out_ << "error " << writeQuotedText(*box) << '\n';
    else
        out_ << "double " << writeHexDouble(value) << '\n';
}

void ScriptRunner::execute(const FormatStatement& statement)
{
    out_ << "text " << writeQuotedText(EcrireNombre(statement.value)) << '\n';
}

void ScriptRunner::execute(const RoundStatement& statement)
{
    double value = 0.0;
    if (const std::optional<std::string> box = runStep([&] { value = ArrondirMillieme(statement.value); }))
        out_ << "error " << writeQuotedText(*box) << '\n';
    else
        out_ << "double " << writeHexDouble(value) << '\n';
}

void ScriptRunner::printMatrix(std::string_view name, const Matrix& matrix)
{
    out_ << name;
    for (double value : matrix)
        out_ << ' ' << writeHexDouble(value);
    out_ << '\n';
}

}  // namespace matrices::script
