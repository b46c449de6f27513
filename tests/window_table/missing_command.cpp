// SPDX-License-Identifier: GPL-3.0-or-later
// A button row that names no command at all: this must not compile.
#include "window_table/form1_controls.h"

namespace {

constexpr matrices::ButtonRow kWithout{"GroupBox1", 7, "", matrices::ButtonFont::Own};

}  // namespace

const matrices::ButtonRow& rowWithout() { return kWithout; }
