// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's controls, each written once: the layout creates them from
// these tables, in the order of the tables, which is the window-wide tab
// order; the accessible names and the widget tests read the same tables.
// The 76 text fields follow from the worksheet's cells (form1_layout.cpp).

#include <string_view>

#include <QRgb>
#include <QString>

#include "commands.h"

namespace matrices {

inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kFuchsia = qRgb(255, 0, 255);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kPurple = qRgb(128, 0, 128);

// The hint of the 50 input cells.
inline constexpr char kCellHint[] = "Saisir ici le coefficient";

// A text of the window's face; the height is a character height in pixels.
struct FaceFont {
    int pixelSize;
    bool bold;
    bool italic;
};

struct LabelControl {
    std::string_view name;
    int left, top, width, height;
    std::string_view caption;
    int pixelSize;
    QRgb colour;
};

inline const LabelControl kLabels[] = {
    {"Label1", 8, 16, 734, 20,
     "Calculs sur des MATRICES 5x5 composées de n lignes et p colonnes de réels :             V1.0", 16, kBlue},
    {"Label3", 32, 48, 420, 20, "Soit les MATRICES carrées Mn,p et Nn,p suivantes :", 16, kBlue},
    {"Label4", 56, 88, 260, 29, "a11  a12   a13 a14 a15", 24, kFuchsia},
    {"Label10", 56, 120, 260, 29, "a21  a22   a23 a24 a25", 24, kFuchsia},
    {"Label16", 56, 152, 260, 29, "a31  a32   a33 a34 a35", 24, kFuchsia},
    {"Label6", 56, 184, 260, 29, "a41  a42   a43 a44 a45", 24, kFuchsia},
    {"Label9", 56, 216, 260, 29, "a51  a52   a53 a54 a55", 24, kFuchsia},
    {"Label5", 440, 88, 265, 29, "b11  b12   b13 b14 b15", 24, kFuchsia},
    {"Label12", 440, 120, 265, 29, "b21  b22   b23 b24 b25", 24, kFuchsia},
    {"Label15", 440, 152, 265, 29, "b31  b32   b33 b34 b35", 24, kFuchsia},
    {"Label22", 440, 184, 265, 29, "b41  b42   b43 b44 b45", 24, kFuchsia},
    {"Label23", 440, 216, 265, 29, "b51  b52   b53 b54 b55", 24, kFuchsia},
    {"Label18", 320, 240, 34, 16, "Mn,p", 13, kFuchsia},
    {"Label21", 712, 240, 33, 16, "Nn,p", 13, kFuchsia},
    {"Label7", 352, 424, 34, 16, "Mn,p", 13, kTeal},
    {"Label8", 736, 424, 33, 16, "Nn,p", 13, kTeal},
};

struct GroupBoxControl {
    std::string_view name;
    int left, top, width, height;
    std::string_view caption;
    FaceFont font;
    QRgb colour;
};

// The group box that holds grid R; its cells follow it in the tab order.
inline constexpr std::string_view kResultsGroupBox = "GroupBox3";

inline const GroupBoxControl kGroupBoxes[] = {
    {"GroupBox1", 800, 8, 145, 697, "Opérations :", {19, false, false}, kLime},
    {"GroupBox2", 24, 504, 297, 201, "Mouvements :", {19, false, false}, kLime},
    {kResultsGroupBox, 352, 504, 385, 201, "Résultats :", {19, true, true}, kPurple},
};

// The font of a button: the group box's, or the same face, size and weight
// declared by the button itself (in black, which a button's caption does not
// show: it takes the system's button-text colour all the same).
enum class ButtonFont { OfGroupBox, Own };

inline constexpr int kButtonHeight = 33;

// A button runs the engine command of its name, from the command table,
// and shows that command's caption; the one button without a command, Fin,
// ends the program and carries its caption here.
struct ButtonControl {
    std::string_view name;
    std::string_view groupBox;
    int left, top, width;
    std::string_view hint;  // empty: no hint
    ButtonFont font;
    std::string_view caption = {};  // only for a button without a command
};

inline const ButtonControl kButtons[] = {
    {"Produit", "GroupBox1", 8, 40, 129, "Calcule le produit des matrices Mn,p et Nn,p", ButtonFont::Own},
    {"Somme", "GroupBox1", 8, 80, 129, "Calcule la somme des matrices Mn,p et Nn,p", ButtonFont::OfGroupBox},
    {"Soustraction", "GroupBox1", 8, 120, 129, "Calcule la soustraction des matrices Mn,p et Nn,p",
     ButtonFont::OfGroupBox},
    {"M_DETERMINANT", "GroupBox1", 8, 184, 129, "Calcule le déterminant de M", ButtonFont::OfGroupBox},
    {"InverserM", "GroupBox1", 8, 224, 129, "Calcule la matrice inverse de Mn,p", ButtonFont::OfGroupBox},
    {"TransposerM", "GroupBox1", 8, 264, 129, "Calcule la matrice transposée, lignes/colonnes de Mn,p",
     ButtonFont::OfGroupBox},
    {"AdjointeM", "GroupBox1", 8, 304, 129, "Calcule la matrice adjointe de Mn,p", ButtonFont::OfGroupBox},
    {"M_Reset", "GroupBox1", 8, 344, 129, "Nettoyage des champs de M", ButtonFont::OfGroupBox},
    {"N_DETERMINANT", "GroupBox1", 8, 400, 129, "Calcule le déterminant de N", ButtonFont::OfGroupBox},
    {"InverserN", "GroupBox1", 8, 440, 129, "Calcule la matrice inverse de Nn,p", ButtonFont::OfGroupBox},
    {"TransposerN", "GroupBox1", 8, 480, 129, "Calcule la matrice transposée, lignes/colonnes de Nn,p",
     ButtonFont::OfGroupBox},
    {"AdjointeN", "GroupBox1", 8, 520, 129, "Calcule la matrice adjointe  de Nn,p", ButtonFont::OfGroupBox},
    {"N_Reset", "GroupBox1", 8, 560, 129, "Nettoyage des champs de N", ButtonFont::OfGroupBox},
    {"Fin", "GroupBox1", 8, 656, 129, "Sortir du programme.", ButtonFont::Own, "Fin"},
    {"Reset", "GroupBox1", 8, 616, 129, "Nettoyage des champs a1; b1; a2; b2....", ButtonFont::Own},
    {"copy_Res_M", "GroupBox2", 32, 32, 233, "", ButtonFont::OfGroupBox},
    {"copy_Res_N", "GroupBox2", 32, 72, 233, "", ButtonFont::OfGroupBox},
    {"CopierMN", "GroupBox2", 32, 112, 233, "", ButtonFont::OfGroupBox},
    {"CopierNM", "GroupBox2", 32, 152, 233, "", ButtonFont::OfGroupBox},
};

// The engine command a button runs; nullptr for Fin.
inline const Command* commandOf(const ButtonControl& button) { return findCommand(button.name); }

// The caption a button shows, in UTF-8.
inline std::string_view captionOf(const ButtonControl& button)
{
    const Command* command = commandOf(button);
    return command ? command->caption : button.caption;
}

// A text of the tables as the widgets take it.
inline QString qText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace matrices
