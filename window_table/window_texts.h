// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's texts besides its controls' captions and hints, in plain
// C++ for every front end: the About box's text, the item of the window's
// menu that shows it, and the accessible name of each text field; the items
// of the history and of a cell's editing menu.

#include <string>

#include "engine/worksheet/cells.h"

namespace matrices {

inline constexpr char kAboutText[] =
    "Calculs matriciels sur des MATRICES 5x5\n"
    "Version V1.0\n"
    "\n"
    "Produit, somme, soustraction, déterminant, inverse, transposée et adjointe "
    "de matrices carrées de réels.\n"
    "\n"
    "Logiciel libre sous licence GNU GPL version 3 ou ultérieure.\n"
    "http://www.example.org/matrices5x5";

inline constexpr char kAboutItemCaption[] = "à propos de...";

// "a11, matrice M", "b23, matrice N", "R55, résultats", "ligne de message".
inline std::string fieldAccessibleName(int field)
{
    if (field == kEdit1)
        return "ligne de message";
    static constexpr const char* kGridWords[] = {"matrice M", "matrice N", "résultats"};
    return fieldName(field) + ", " + kGridWords[field / 25];
}

// The items of the window's menu that take a step back and again: the verb,
// then the step's caption between French quotation marks.
inline constexpr char kUndoVerb[] = "Annuler";
inline constexpr char kRedoVerb[] = "Rétablir";
inline constexpr char kStepCaptionOpening[] = " « ";
inline constexpr char kStepCaptionClosing[] = " »";

// The items a cell's editing menu adds for its whole grid.
inline constexpr char kCopyGridItemText[] = "Copier la matrice";
inline constexpr char kCopyGridAsMenuText[] = "Copier la matrice comme";

}  // namespace matrices
