// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_command.h"

#include <exception>

#include "failure.h"
#include "float_environment.h"

namespace matrices {

// Gives nothing when the step completes, else the text for the error box. What the step stored
// before it threw stays stored.
std::optional<std::string> runStep(const std::function<void()>& step)
{
    try {
        // Failure derives from std::exception, so its handler must come first: message() keeps
        // bytes after a NUL, which what() read as a C string would lose.
        step();
    } catch (const Failure& failure) {
        establishFloatEnvironment();
        return errorBoxText(failure.message());
    } catch (const std::exception& failure) {
        establishFloatEnvironment();
        return errorBoxText(failure.what());
    }
    return std::nullopt;
}

std::optional<std::string> runCommand(Worksheet& worksheet, const Command& command)
{
    return runStep([&] { (worksheet.*command.handler)(); });
}

}  // namespace matrices
