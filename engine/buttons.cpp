/*
 * Maps a button name to the worksheet member function that carries it out: a constant table pairs
 * the two, and a linear search compares names exactly, case included.
 */
#include "buttons.h"

namespace matrices {

// The size is part of the type here and in the header, so a further entry needs both changed.
const std::array<Button, 18> kButtons{{
    {"Produit", &Worksheet::ProduitClick},
    {"Somme", &Worksheet::SommeClick},
    {"Soustraction", &Worksheet::SoustractionClick},
    {"M_DETERMINANT", &Worksheet::M_DETERMINANTClick},
    {"InverserM", &Worksheet::InverserMClick},
    {"TransposerM", &Worksheet::TransposerMClick},
    {"AdjointeM", &Worksheet::AdjointeMClick},
    {"M_Reset", &Worksheet::M_ResetClick},
    {"N_DETERMINANT", &Worksheet::N_DETERMINANTClick},
    {"InverserN", &Worksheet::InverserNClick},
    {"TransposerN", &Worksheet::TransposerNClick},
    {"AdjointeN", &Worksheet::AdjointeNClick},
    {"N_Reset", &Worksheet::N_ResetClick},
    {"Reset", &Worksheet::ResetClick},
    {"copy_Res_M", &Worksheet::copy_Res_MClick},
    {"copy_Res_N", &Worksheet::copy_Res_NClick},
    {"CopierMN", &Worksheet::CopierMNClick},
    {"CopierNM", &Worksheet::CopierNMClick},
}};

// The result points into the constant table, so the caller does not own it.
const Button* findButton(std::string_view name)
{
    for (const Button& button : kButtons)
        if (button.name == name)
            return &button;
    return nullptr;
}

}  // namespace matrices
