// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's controls, each written once, in plain C++: every front end
// creates the window from these tables and converts their values at its
// edge. The typed rows stand in the order of the window, top to bottom in
// each group box; a button row gives the gap above it, and every button's
// top, every group box's height and the window's size follow from the rows
// (kButtons, kGroupBoxes and kWindow are computed from them while compiling).
// The 76 text fields follow from the worksheet's cells.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/worksheet/cells.h"
#include "engine/worksheet/commands.h"
#include "window_table/window_face.h"

namespace matrices {

// A colour as red, green and blue from 0 to 255.
struct Rgb {
    unsigned char red, green, blue;
};

inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kFuchsia{255, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kPurple{128, 0, 128};

// A control's place in its parent, in pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

// A text of the window's face (kWindowFace); the size is a character height
// in pixels.
struct FaceFont {
    int pixelSize;
    bool bold;
    bool italic;
};

inline constexpr FaceFont kPlainFace{19, false, false};
inline constexpr FaceFont kCellFace{19, true, false};
inline constexpr FaceFont kMessageFace{16, false, false};

// The window's own name, the parent of every control outside a group box.
inline constexpr std::string_view kFormName = "Form1";

// The window: where it opens on the screen, the room it leaves beyond its
// rightmost and its lowest control, its font and its text colour.
struct WindowRow {
    std::string_view title;
    int left, top;
    int rightMargin, bottomMargin;
    FaceFont font;
    Rgb textColour;
};

inline constexpr WindowRow kWindowRow{
    "Calculs matriciels sur des MATRICES 5x5 - V1.0 - TAVEK", 187, 9, 25, 13, kPlainFace, kBlue};

// The labels take no focus; their text is bold.
struct LabelControl {
    std::string_view name;
    Rect geometry;
    std::string_view caption;
    int pixelSize;
    Rgb colour;
};

inline constexpr LabelControl kLabels[] = {
    {"Label1", {8, 16, 734, 20},
     "Calculs sur des MATRICES 5x5 composées de n lignes et p colonnes de réels :             V1.0", 16, kBlue},
    {"Label3", {32, 48, 420, 20}, "Soit les MATRICES carrées Mn,p et Nn,p suivantes :", 16, kBlue},
    {"Label4", {56, 88, 260, 29}, "a11  a12   a13 a14 a15", 24, kFuchsia},
    {"Label10", {56, 120, 260, 29}, "a21  a22   a23 a24 a25", 24, kFuchsia},
    {"Label16", {56, 152, 260, 29}, "a31  a32   a33 a34 a35", 24, kFuchsia},
    {"Label6", {56, 184, 260, 29}, "a41  a42   a43 a44 a45", 24, kFuchsia},
    {"Label9", {56, 216, 260, 29}, "a51  a52   a53 a54 a55", 24, kFuchsia},
    {"Label5", {440, 88, 265, 29}, "b11  b12   b13 b14 b15", 24, kFuchsia},
    {"Label12", {440, 120, 265, 29}, "b21  b22   b23 b24 b25", 24, kFuchsia},
    {"Label15", {440, 152, 265, 29}, "b31  b32   b33 b34 b35", 24, kFuchsia},
    {"Label22", {440, 184, 265, 29}, "b41  b42   b43 b44 b45", 24, kFuchsia},
    {"Label23", {440, 216, 265, 29}, "b51  b52   b53 b54 b55", 24, kFuchsia},
    {"Label18", {320, 240, 34, 16}, "Mn,p", 13, kFuchsia},
    {"Label21", {712, 240, 33, 16}, "Nn,p", 13, kFuchsia},
    {"Label7", {352, 424, 34, 16}, "Mn,p", 13, kTeal},
    {"Label8", {736, 424, 33, 16}, "Nn,p", 13, kTeal},
};

// The group box that holds grid R; its cells follow it in the tab order.
inline constexpr std::string_view kResultsGroupBox = "GroupBox3";

// Where a grid's cells stand in their parent: cell (i, j) at
// (left + 64 (j - 1), top + 32 (i - 1)), 65 x 32, so that neighbours share
// their frame's edge.
struct GridRow {
    Grid grid;
    std::string_view parent;
    int left, top;
};

inline constexpr GridRow kGrids[] = {
    {Grid::M, kFormName, 32, 264},
    {Grid::N, kFormName, 416, 264},
    {Grid::R, kResultsGroupBox, 32, 25},
};

inline constexpr Rect kMessageLineGeometry{32, 456, 705, 28};

// The hint of the 50 input cells.
inline constexpr char kCellHint[] = "Saisir ici le coefficient";

// The place of a text field in its parent.
constexpr Rect fieldGeometry(int field)
{
    if (field == kEdit1)
        return kMessageLineGeometry;
    const GridRow& grid = kGrids[field / 25];
    const int i = field % 25 / 5 + 1;
    const int j = field % 5 + 1;
    Rect cell{grid.left + 64 * (j - 1), grid.top + 32 * (i - 1), 65, 32};
    // Row 3 of grid R stands one pixel high in its first three columns.
    if (grid.grid == Grid::R && i == 3 && j <= 3)
        --cell.top;
    return cell;
}

// The window, or the group box, that holds a text field.
constexpr std::string_view fieldParent(int field) { return field == kEdit1 ? kFormName : kGrids[field / 25].parent; }

constexpr FaceFont fieldFont(int field) { return field == kEdit1 ? kMessageFace : kCellFace; }
constexpr Rgb fieldColour(int field) { return field == kEdit1 ? kTeal : kRed; }

// The 50 input cells carry a hint; grid R and the message line none.
constexpr std::string_view fieldHint(int field)
{
    return field < cellIndex(Grid::R, 1, 1) ? std::string_view(kCellHint) : std::string_view();
}

// A group box; its buttons stand in one column, and its height is the
// bottom of its lowest control and the margin below it.
struct GroupBoxRow {
    std::string_view name;
    int left, top, width;
    std::string_view caption;
    FaceFont font;
    Rgb colour;
    int buttonLeft, buttonWidth;
    int bottomMargin;
};

inline constexpr GroupBoxRow kGroupBoxRows[] = {
    {"GroupBox1", 800, 8, 145, "Opérations :", kPlainFace, kLime, 8, 129, 8},
    {"GroupBox2", 24, 504, 297, "Mouvements :", kPlainFace, kLime, 32, 233, 16},
    {kResultsGroupBox, 352, 504, 385, "Résultats :", {19, true, true}, kPurple, 0, 0, 16},
};

// The font of a button: the group box's, or the same face, size and weight
// declared by the button itself (in black, which a button's caption does not
// show: it takes the system's button-text colour all the same).
enum class ButtonFont { OfGroupBox, Own };

// A button takes its place in the tab order as it stands, or just before
// the button above it.
enum class TabStop { AsItStands, BeforeButtonAbove };

inline constexpr int kButtonHeight = 33;

// The one button without a command, which ends the program.
struct EndsProgram {};

// A button row: the command it runs, from the engine's command table, whose
// name and caption the button takes; its group box; the gap above it (from
// the group box's top edge for the first one); its hint (empty: none) and
// its font.
struct ButtonRow {
    constexpr ButtonRow(const Command& command, std::string_view groupBox, int gapAbove, std::string_view hint,
                        ButtonFont font, TabStop tabStop = TabStop::AsItStands)
        : command(&command), name(command.name), caption(command.caption), groupBox(groupBox), gapAbove(gapAbove),
          hint(hint), font(font), tabStop(tabStop)
    {
    }
    constexpr ButtonRow(EndsProgram, std::string_view name, std::string_view caption, std::string_view groupBox,
                        int gapAbove, std::string_view hint, ButtonFont font, TabStop tabStop = TabStop::AsItStands)
        : command(nullptr), name(name), caption(caption), groupBox(groupBox), gapAbove(gapAbove), hint(hint),
          font(font), tabStop(tabStop)
    {
    }

    const Command* command;
    std::string_view name;
    std::string_view caption;
    std::string_view groupBox;
    int gapAbove;
    std::string_view hint;
    ButtonFont font;
    TabStop tabStop;
};

inline constexpr ButtonRow kButtonRows[] = {
    {commandNamed("Produit"), "GroupBox1", 40, "Calcule le produit des matrices Mn,p et Nn,p", ButtonFont::Own},
    {commandNamed("Somme"), "GroupBox1", 7, "Calcule la somme des matrices Mn,p et Nn,p", ButtonFont::OfGroupBox},
    {commandNamed("Soustraction"), "GroupBox1", 7, "Calcule la soustraction des matrices Mn,p et Nn,p",
     ButtonFont::OfGroupBox},
    {commandNamed("M_DETERMINANT"), "GroupBox1", 31, "Calcule le déterminant de M", ButtonFont::OfGroupBox},
    {commandNamed("InverserM"), "GroupBox1", 7, "Calcule la matrice inverse de Mn,p", ButtonFont::OfGroupBox},
    {commandNamed("TransposerM"), "GroupBox1", 7, "Calcule la matrice transposée, lignes/colonnes de Mn,p",
     ButtonFont::OfGroupBox},
    {commandNamed("AdjointeM"), "GroupBox1", 7, "Calcule la matrice adjointe de Mn,p", ButtonFont::OfGroupBox},
    {commandNamed("M_Reset"), "GroupBox1", 7, "Nettoyage des champs de M", ButtonFont::OfGroupBox},
    {commandNamed("N_DETERMINANT"), "GroupBox1", 23, "Calcule le déterminant de N", ButtonFont::OfGroupBox},
    {commandNamed("InverserN"), "GroupBox1", 7, "Calcule la matrice inverse de Nn,p", ButtonFont::OfGroupBox},
    {commandNamed("TransposerN"), "GroupBox1", 7, "Calcule la matrice transposée, lignes/colonnes de Nn,p",
     ButtonFont::OfGroupBox},
    {commandNamed("AdjointeN"), "GroupBox1", 7, "Calcule la matrice adjointe  de Nn,p", ButtonFont::OfGroupBox},
    {commandNamed("N_Reset"), "GroupBox1", 7, "Nettoyage des champs de N", ButtonFont::OfGroupBox},
    {commandNamed("Reset"), "GroupBox1", 23, "Nettoyage des champs a1; b1; a2; b2....", ButtonFont::Own},
    {EndsProgram{}, "Fin", "Fin", "GroupBox1", 7, "Sortir du programme.", ButtonFont::Own, TabStop::BeforeButtonAbove},
    {commandNamed("copy_Res_M"), "GroupBox2", 32, "", ButtonFont::OfGroupBox},
    {commandNamed("copy_Res_N"), "GroupBox2", 7, "", ButtonFont::OfGroupBox},
    {commandNamed("CopierMN"), "GroupBox2", 7, "", ButtonFont::OfGroupBox},
    {commandNamed("CopierNM"), "GroupBox2", 7, "", ButtonFont::OfGroupBox},
};

// What the front ends create: the rows with their places worked out.

struct ButtonControl {
    const Command* command = nullptr;  // nullptr: the button ends the program
    std::string_view name;
    std::string_view caption;
    std::string_view groupBox;
    Rect geometry;
    std::string_view hint;
    ButtonFont font = ButtonFont::OfGroupBox;
};

struct GroupBoxControl {
    std::string_view name;
    Rect geometry;
    std::string_view caption;
    FaceFont font{};
    Rgb colour{};
};

struct WindowControl {
    std::string_view title;
    Rect geometry;  // on the screen
    FaceFont font{};
    Rgb textColour{};
};

namespace window_layout {

constexpr const GroupBoxRow& groupBoxRow(std::string_view name)
{
    for (const GroupBoxRow& row : kGroupBoxRows)
        if (row.name == name)
            return row;
    throw std::invalid_argument("no group box of that name");
}

// Each button below the one above it in its group box, in the order of the
// rows; then each button that goes before the one above it in the tab order
// takes its place there.
constexpr std::array<ButtonControl, std::size(kButtonRows)> buttonsInTabOrder()
{
    std::array<ButtonControl, std::size(kButtonRows)> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonRow& row = kButtonRows[i];
        const GroupBoxRow& box = groupBoxRow(row.groupBox);
        int above = 0;
        for (std::size_t k = 0; k < i; ++k)
            if (kButtonRows[k].groupBox == row.groupBox)
                above = buttons[k].geometry.bottom();
        buttons[i] = {row.command, row.name, row.caption, row.groupBox,
                      {box.buttonLeft, above + row.gapAbove, box.buttonWidth, kButtonHeight}, row.hint, row.font};
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (kButtonRows[i].tabStop == TabStop::BeforeButtonAbove) {
            if (i == 0 || kButtonRows[i - 1].groupBox != kButtonRows[i].groupBox)
                throw std::invalid_argument("no button above in the group box");
            const ButtonControl above = buttons[i - 1];
            buttons[i - 1] = buttons[i];
            buttons[i] = above;
        }
    return buttons;
}

}  // namespace window_layout

// Every button, in the window-wide tab order.
inline constexpr std::array<ButtonControl, std::size(kButtonRows)> kButtons = window_layout::buttonsInTabOrder();

namespace window_layout {

// The lowest bottom of the controls a group box holds.
constexpr int contentBottom(std::string_view box)
{
    int bottom = 0;
    for (const ButtonControl& button : kButtons)
        if (button.groupBox == box)
            bottom = std::max(bottom, button.geometry.bottom());
    for (int field = 0; field < kFieldCount; ++field)
        if (fieldParent(field) == box)
            bottom = std::max(bottom, fieldGeometry(field).bottom());
    return bottom;
}

constexpr std::array<GroupBoxControl, std::size(kGroupBoxRows)> groupBoxes()
{
    std::array<GroupBoxControl, std::size(kGroupBoxRows)> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const GroupBoxRow& row = kGroupBoxRows[i];
        boxes[i] = {row.name,
                    {row.left, row.top, row.width, contentBottom(row.name) + row.bottomMargin},
                    row.caption,
                    row.font,
                    row.colour};
    }
    return boxes;
}

}  // namespace window_layout

inline constexpr std::array<GroupBoxControl, std::size(kGroupBoxRows)> kGroupBoxes = window_layout::groupBoxes();

namespace window_layout {

// The window reaches its margins beyond the rightmost and the lowest of the
// controls it holds itself.
constexpr WindowControl window()
{
    Rect extent;
    const auto reach = [&extent](const Rect& control) {
        extent.width = std::max(extent.width, control.right());
        extent.height = std::max(extent.height, control.bottom());
    };
    for (const LabelControl& label : kLabels)
        reach(label.geometry);
    for (int field = 0; field < kFieldCount; ++field)
        if (fieldParent(field) == kFormName)
            reach(fieldGeometry(field));
    for (const GroupBoxControl& box : kGroupBoxes)
        reach(box.geometry);
    return {kWindowRow.title,
            {kWindowRow.left, kWindowRow.top, extent.width + kWindowRow.rightMargin,
             extent.height + kWindowRow.bottomMargin},
            kWindowRow.font,
            kWindowRow.textColour};
}

}  // namespace window_layout

inline constexpr WindowControl kWindow = window_layout::window();

// The engine command a button runs; nullptr for the button that ends the
// program.
constexpr const Command* commandOf(const ButtonControl& button) { return button.command; }

// The caption a button shows, in UTF-8.
constexpr std::string_view captionOf(const ButtonControl& button) { return button.caption; }

}  // namespace matrices
