// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/run_command.h"

#include <exception>
#include <new>

#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"

namespace matrices {

std::optional<std::string> runStep(const std::function<void()>& step)
{
    // Memory that runs out, in the step or while its failure's text is being
    // made, gives a text of its own that needs next to none.
    try {
        try {
            step();
        } catch (const Failure& failure) {
            establishFloatEnvironment();
            return errorBoxText(failure.message());
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& failure) {
            establishFloatEnvironment();
            return errorBoxText(failure.what());
        }
    } catch (const std::bad_alloc&) {
        establishFloatEnvironment();
        return kOutOfMemoryText;
    }
    return std::nullopt;
}

std::optional<std::string> runCommand(Worksheet& worksheet, const Command& command)
{
    return runStep([&] { (worksheet.*command.handler)(); });
}

}  // namespace matrices
