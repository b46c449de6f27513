// SPDX-License-Identifier: GPL-3.0-or-later
// Whole worksheet scripts run by the driver's interpreter: cell edits with
// any bytes, presses of any button in any order, separators, readings,
// writings and roundings.
//
// Properties: nothing but a failure of the engine ever leaves a command (the
// run path would make an error-box text of any other exception too, so every
// error printed must be an overflow, an invalid operation or a conversion
// failure), and a script prints the same output when it runs a second time,
// so no command leaves state behind outside the worksheet it ran on.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/worksheet/failure.h"
#include "fuzz_check.h"
#include "quoted_text.h"
#include "script_runner.h"

namespace {

std::string run(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    matrices::script::ScriptRunner runner(out);
    runner.run(in);
    return out.str();
}

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Whether every "error" line of the output ends with the error-box text of a
// failure of the engine, as the interpreter quotes it.
bool onlyEngineFailures(const std::string& output)
{
    using matrices::errorBoxText;
    using matrices::script::writeQuotedText;
    const std::string endings[] = {
        " " + writeQuotedText(errorBoxText(matrices::kOverflowText)),
        " " + writeQuotedText(errorBoxText(matrices::kInvalidOperationText)),
        // The conversion failure after the quote that opens the text it quotes.
        writeQuotedText(errorBoxText(matrices::conversionFailureText(""))).substr(2),
    };
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("error ", 0) != 0)
            continue;
        bool known = false;
        for (const std::string& ending : endings)
            known = known || endsWith(line, ending);
        if (!known)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    const std::string output = run(script);
    if (!onlyEngineFailures(output))
        matrices::fuzz::fail("a command leaves only by a failure of the engine", script);
    if (run(script) != output)
        matrices::fuzz::fail("a script prints the same output every time it runs", script);
    return 0;
}
