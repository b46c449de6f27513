// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/worksheet/worksheet.h"

namespace matrices {

// One command of a button: the button's name, the caption it shows and the
// worksheet's handler that carries the command out.
struct Command {
    std::string_view name;
    std::string_view caption;
    void (Worksheet::*handler)();
};

// Every command the engine carries out, in the order of the window's buttons.
// "Fin" ends the program and is no command of the worksheet.
inline constexpr Command kCommands[] = {
    {"Produit", "Produit", &Worksheet::ProduitClick},
    {"Somme", "Somme", &Worksheet::SommeClick},
    {"Soustraction", "Soustraction", &Worksheet::SoustractionClick},
    {"M_DETERMINANT", "M-Déterminant", &Worksheet::M_DETERMINANTClick},
    {"InverserM", "M inversée", &Worksheet::InverserMClick},
    {"TransposerM", "M transposée", &Worksheet::TransposerMClick},
    {"AdjointeM", "Adjointe de M", &Worksheet::AdjointeMClick},
    {"M_Reset", "Reset de M", &Worksheet::M_ResetClick},
    {"N_DETERMINANT", "N-Déterminant", &Worksheet::N_DETERMINANTClick},
    {"InverserN", "N inversée", &Worksheet::InverserNClick},
    {"TransposerN", "N transposée", &Worksheet::TransposerNClick},
    {"AdjointeN", "Adjointe de N", &Worksheet::AdjointeNClick},
    {"N_Reset", "Reset de N", &Worksheet::N_ResetClick},
    {"Reset", "Reset", &Worksheet::ResetClick},
    {"copy_Res_M", "Copier \"Résultats\" dans M", &Worksheet::copy_Res_MClick},
    {"copy_Res_N", "Copier \"Résultats\" dans N", &Worksheet::copy_Res_NClick},
    {"CopierMN", "Copier Mn,p dans Nn,p", &Worksheet::CopierMNClick},
    {"CopierNM", "Copier Nn,p dans Mn,p", &Worksheet::CopierNMClick},
};

inline constexpr std::size_t kCommandCount = std::size(kCommands);

// The command of a button name; nullptr for a name that has none.
const Command* findCommand(std::string_view name);

// The command of a name, for a table that is built while compiling: there, a
// name without a command does not compile.
constexpr const Command& commandNamed(std::string_view name)
{
    for (const Command& command : kCommands)
        if (command.name == name)
            return command;
    throw std::invalid_argument("no command of that name");
}

}  // namespace matrices
