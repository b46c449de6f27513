// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/worksheet/commands.h"

namespace matrices {

// The one way every caller runs a step that may fail, a command or any other
// handler of the window: the step runs to its end, or to a failure, after
// which the floating-point environment is re-established and the text of the
// error box (the failure's message under the full-stop rule) is returned;
// memory that runs out gives the out-of-memory text. Nothing is returned for
// a step that ended normally.
std::optional<std::string> runStep(const std::function<void()>& step);

// A command of the table run on a worksheet through runStep.
std::optional<std::string> runCommand(Worksheet& worksheet, const Command& command);

}  // namespace matrices
