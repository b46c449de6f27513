// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace matrices {

// Gives the toolkit's own texts, which the window shows without naming them
// (the editing menu of a text field, the button of a message box), in French
// like every other text of the window, from the toolkit's French
// translation. Tells whether that translation was found; without it those
// texts stay in the toolkit's English.
bool installFrenchToolkitTexts(QApplication& application);

}  // namespace matrices
