// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/commands.h"

namespace matrices {

const Command* findCommand(std::string_view name)
{
    // Names match exactly, case included; the pointer refers into kCommands and stays valid
    // throughout.
    for (const Command& command : kCommands)
        if (command.name == name)
            return &command;
    return nullptr;
}

}  // namespace matrices
