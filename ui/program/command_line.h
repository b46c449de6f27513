// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace matrices {

// The program's only options, --help and --version, print their text and end
// the program with status 0, or 1 when the text cannot be written; any other
// option or argument prints the reason, naming it, and the usage on the
// error stream and ends it with status 2, except the toolkit's own options
// (-session, -display, -platform, -style, -name, -title...), which are left
// for the window. Nothing else is asked of the toolkit, so none of this
// needs a display. Gives the exit status, or nothing when the window is to
// open.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace matrices
