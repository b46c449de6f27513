// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace matrices {

// The error box's text as it is shown: in the cell text a failure quotes,
// each character that shows as nothing (a format character such as U+FEFF,
// U+200B or a bidirectional control, a line or paragraph separator, a
// control character other than the line feed) is replaced by a marker
// naming it, "‹U+FEFF›", so that the user sees what stopped the reading.
// Any other text, and every other character, stays as it is. Only what the
// box shows changes: its text, and what Ctrl+C copies, are the message.
std::string withVisibleInvisibles(const std::string& boxText);

}  // namespace matrices
