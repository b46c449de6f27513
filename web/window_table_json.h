// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace matrices::web {

// The window's table as the page builds the window from it, in JSON: the
// window's caption, size and face, the error and About boxes' title, the
// About text and the window menu's item, and every control in the
// window-wide tab order (the labels last) with its kind, name, parent group
// box, place in that parent, font, colour, caption, hint and, for a text
// field, its index among the worksheet's 76 fields and its accessible name.
std::string windowTableJson();

}  // namespace matrices::web
