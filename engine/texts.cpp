/*
 * Holds the French wording of the message line and of the failures, apart from the code that
 * decides when to show it. Fixed sentences are constants, those that depend on a grid are picked
 * by a function and returned as pointers to literals, so the caller frees nothing. Only the
 * determinant sentence and the conversion failure are built at run time, as strings the caller
 * owns.
 */
#include "texts.h"

#include "number_text.h"

namespace matrices {

const char* const kSumSentence = "La somme des matrices Mn,p & Nn,p est telle que =";
const char* const kDifferenceSentence = "La soustraction Mn,p - Nn,p des matrices est telle que =";
const char* const kProductSentence = "Le produit des matrices Mn,p & Nn,p est tel que :";
const char* const kResetSentence = "Remplir les champs des matrices Mn,p et Nn,p :";

const char* comatrixSentence(Grid grid)
{
    // Any grid other than M gets the wording for N, R included.
    return grid == Grid::M ? "La matrice adjointe ou comatrice com(M) de Mn,p est : "
                           : "La matrice adjointe ou comatrice com(N) de Nn,p est : ";
}

const char* refusalSentence(Grid grid)
{
    return grid == Grid::M ? "Le déterminant de Mn,p est nul, la matrice ne peut pas être inversée !"
                           : "Le déterminant de Nn,p est nul, la matrice ne peut pas être inversée !";
}

const char* transposeSentence(Grid grid)
{
    return grid == Grid::M ? "La transposée de la matrice Mn,p est :" : "La transposée de la matrice Nn,p est :";
}

const char* copySentence(Grid source, Grid destination)
{
    // The destination is looked at only when the source is R; a copy from M is worded as going to
    // N, and one from N as going to M.
    if (source == Grid::R)
        return destination == Grid::M ? "Recopie de \"Résultats\" vers Mn,p effectuée."
                                       : "Recopie de \"Résultats\" vers Nn,p effectuée.";
    return source == Grid::M ? "La recopie de Mn,p vers Nn,p est effectuée."
                             : "La recopie de Nn,p vers Mn,p est effectuée.";
}

std::string determinantSentence(Grid grid, double value)
{
    const char* prefix = grid == Grid::M ? "Le déterminant |M| de Mn,p a pour valeur : "
                                         : "Le déterminant |N| de Nn,p a pour valeur : ";
    // The prefix ends in a blank, so the number needs no separator of its own.
    return prefix + EcrireNombre(value);
}

// These end in a letter, without a full stop, because errorBoxText appends one.
const char* const kOverflowText = "Débordement en virgule flottante";
const char* const kInvalidOperationText = "Opération en virgule flottante incorrecte";

std::string conversionFailureText(const std::string& text)
{
    return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

}  // namespace matrices
