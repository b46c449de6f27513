// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/failure.h"

#include "engine/worksheet/texts.h"

namespace matrices {

void throwOverflow() { throw Failure(kOverflowText); }

void throwInvalidOperation() { throw Failure(kInvalidOperationText); }

std::string errorBoxText(const std::string& message)
{
    // In UTF-8 every byte of a multi-byte character is above 127, so the last
    // byte tells whether the last character's code is above 46.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace matrices
