// SPDX-License-Identifier: GPL-3.0-or-later
// A button row that names a command the engine does not have: this must not
// compile.
#include "window_table/form1_controls.h"

namespace {

constexpr matrices::ButtonRow kMisspelt{matrices::commandNamed("Produt"), "GroupBox1", 7, "", matrices::ButtonFont::Own};

}  // namespace

const matrices::ButtonRow& misspeltRow() { return kMisspelt; }
