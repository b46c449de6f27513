// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace matrices {

// Gives every text field and button of the window an accessible name and
// description in French, taken from what the window already shows, for screen
// readers: a cell its name and its grid ("a11, matrice M", "b11, matrice N",
// "R11, résultats"), the message line "ligne de message", a button its
// caption; the description is the control's hint, where it has one. The
// buttons' names and hints come from the window's control table. Nothing
// visible changes.
void setAccessibleNames(QWidget& form);

}  // namespace matrices
