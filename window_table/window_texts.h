// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every French text of the window besides its controls' own: the captions
// and hints stand in the rows of form1_controls.h, the buttons' captions in
// the engine's command table. All in UTF-8.

namespace matrices {

// The window's menu.
inline constexpr char kAboutItemText[] = "à propos de...";
// The items that take a step back and again: the verb, then the step's
// caption between French quotation marks.
inline constexpr char kUndoVerb[] = "Annuler";
inline constexpr char kRedoVerb[] = "Rétablir";
inline constexpr char kStepCaptionOpening[] = " « ";
inline constexpr char kStepCaptionClosing[] = " »";

// The About box.
inline constexpr char kAboutText[] =
    "Calculs matriciels sur des MATRICES 5x5\n"
    "Version V1.0\n"
    "\n"
    "Produit, somme, soustraction, déterminant, inverse, transposée et adjointe "
    "de matrices carrées de réels.\n"
    "\n"
    "Logiciel libre sous licence GNU GPL version 3 ou ultérieure.\n"
    "http://www.example.org/matrices5x5";

// The items a cell's editing menu adds for its whole grid.
inline constexpr char kCopyGridItemText[] = "Copier la matrice";
inline constexpr char kCopyGridAsMenuText[] = "Copier la matrice comme";

// The names assistive technologies give the text fields: a cell's name and
// its grid's words ("a11, matrice M", "R11, résultats"), and the message line.
inline constexpr char kGridMWords[] = "matrice M";
inline constexpr char kGridNWords[] = "matrice N";
inline constexpr char kGridRWords[] = "résultats";
inline constexpr char kMessageLineName[] = "ligne de message";

}  // namespace matrices
