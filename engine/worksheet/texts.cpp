// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/texts.h"

#include <algorithm>

#include "engine/numbers/number_text.h"

namespace matrices {

// Holds the French sentences and failure texts, and picks or assembles them for the message line
// and the error box. Fixed sentences are built once and the selectors hand out references to them,
// so choosing one copies nothing. The determinant's sentence is put together in the caller's room,
// the conversion and block failures in new strings. quotedText undoes conversionFailureText by
// matching the same two constants at either end.
const std::string kSumSentence = "La somme des matrices Mn,p & Nn,p est telle que =";
const std::string kDifferenceSentence = "La soustraction Mn,p - Nn,p des matrices est telle que =";
const std::string kProductSentence = "Le produit des matrices Mn,p & Nn,p est tel que :";
const std::string kResetSentence = "Remplir les champs des matrices Mn,p et Nn,p :";

namespace {

const std::string kComatrixSentenceM = "La matrice adjointe ou comatrice com(M) de Mn,p est : ";
const std::string kComatrixSentenceN = "La matrice adjointe ou comatrice com(N) de Nn,p est : ";
const std::string kRefusalSentenceM = "Le déterminant de Mn,p est nul, la matrice ne peut pas être inversée !";
const std::string kRefusalSentenceN = "Le déterminant de Nn,p est nul, la matrice ne peut pas être inversée !";
const std::string kTransposeSentenceM = "La transposée de la matrice Mn,p est :";
const std::string kTransposeSentenceN = "La transposée de la matrice Nn,p est :";
const std::string kCopyResultsToMSentence = "Recopie de \"Résultats\" vers Mn,p effectuée.";
const std::string kCopyResultsToNSentence = "Recopie de \"Résultats\" vers Nn,p effectuée.";
const std::string kCopyMToNSentence = "La recopie de Mn,p vers Nn,p est effectuée.";
const std::string kCopyNToMSentence = "La recopie de Nn,p vers Mn,p est effectuée.";
constexpr std::string_view kDeterminantPrefixM = "Le déterminant |M| de Mn,p a pour valeur : ";
constexpr std::string_view kDeterminantPrefixN = "Le déterminant |N| de Nn,p a pour valeur : ";
// Equal lengths let the check on M's prefix stand for both. Sizes are in bytes, so the é counts
// twice: the prefix takes 44 of the room's 96, leaving 52 for a whole NumberText.
static_assert(kDeterminantPrefixM.size() == kDeterminantPrefixN.size()
              && kDeterminantPrefixM.size() + sizeof(NumberText) <= sizeof(SentenceText));

}  // namespace

// Any grid but M gets N's sentence, R included, so the argument has to be M or N; the next two
// selectors choose the same way.
const std::string& comatrixSentence(Grid grid) { return grid == Grid::M ? kComatrixSentenceM : kComatrixSentenceN; }

const std::string& refusalSentence(Grid grid) { return grid == Grid::M ? kRefusalSentenceM : kRefusalSentenceN; }

const std::string& transposeSentence(Grid grid)
{
    return grid == Grid::M ? kTransposeSentenceM : kTransposeSentenceN;
}

const std::string& copySentence(Grid source, Grid destination)
{
    if (source == Grid::R)
        return destination == Grid::M ? kCopyResultsToMSentence : kCopyResultsToNSentence;
    // With R ruled out, the source alone decides: the destination is taken to be the other of M
    // and N.
    return source == Grid::M ? kCopyMToNSentence : kCopyNToMSentence;
}

// The view returned points into room, so it holds only while room lives and is not written again;
// no zero byte ends it.
std::string_view determinantSentence(Grid grid, double value, SentenceText& room)
{
    const std::string_view prefix = grid == Grid::M ? kDeterminantPrefixM : kDeterminantPrefixN;
    NumberText number;
    const std::string_view written = EcrireNombre(value, number);
    char* const end = std::copy(prefix.begin(), prefix.end(), room.data());
    std::copy(written.begin(), written.end(), end);
    return {room.data(), prefix.size() + written.size()};
}

const std::string kBlockPasteCaption = "Coller le bloc";

const std::string kOverflowText = "Débordement en virgule flottante";
const std::string kInvalidOperationText = "Opération en virgule flottante incorrecte";
// A plain pointer to a literal, so reading it allocates nothing, unlike the strings around it.
const char* const kOutOfMemoryText = "Mémoire insuffisante pour mener la commande à son terme.";

namespace {

constexpr std::string_view kConversionOpening = "'";
constexpr std::string_view kConversionClosing = "' n'est pas une valeur en virgule flottante correcte";

}  // namespace

std::string conversionFailureText(const std::string& text)
{
    std::string message(kConversionOpening);
    message += text;
    message += kConversionClosing;
    return message;
}

std::optional<QuotedText> quotedText(std::string_view message)
{
    if (!message.empty() && message.back() == '.')
        message.remove_suffix(1);
    // The length test comes first because the closing also starts with an apostrophe: the closing
    // alone would pass both comparisons, that one apostrophe counted twice, and the subtraction
    // below would wrap around.
    if (message.size() < kConversionOpening.size() + kConversionClosing.size()
        || message.substr(0, kConversionOpening.size()) != kConversionOpening
        || message.substr(message.size() - kConversionClosing.size()) != kConversionClosing)
        return std::nullopt;
    // Only the two ends are matched, so apostrophes inside the quoted text do no harm: for a'b the
    // offset is 1 and the length 3. An empty quoted text gives length 0, not nullopt.
    return QuotedText{kConversionOpening.size(),
                      message.size() - kConversionOpening.size() - kConversionClosing.size()};
}

namespace {

std::string counted(int count, const char* singular, const char* plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace

// Six rows and one column read as "6 lignes, 1 colonne".
std::string blockTooBigText(int rows, int columns, int start)
{
    return "Le bloc collé (" + counted(rows, "ligne", "lignes") + ", " + counted(columns, "colonne", "colonnes")
           + ") ne tient pas dans la matrice à partir de " + fieldName(start) + ".";
}

const std::string kHeaderLeftOutText = "Sa ligne d'en-tête a été laissée de côté.";
const std::string kIndexLeftOutText = "Sa colonne d'étiquettes a été laissée de côté.";
const std::string kHeaderAndIndexLeftOutText =
    "Sa ligne d'en-tête et sa colonne d'étiquettes ont été laissées de côté.";
const std::string kUnreadableBlockText =
    "Le texte collé ressemble à une matrice, mais ne se lit sous aucune forme connue : rien n'a été collé.";

}  // namespace matrices
