// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed layout of the window, created from its control tables: frame,
// text fields, group boxes, buttons, labels, hints and the context menu.
// Nothing here changes while the program runs.

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "Unit1.h"
#include "application_icon.h"
#include "button_filters.h"
#include "context_menu_key.h"
#include "focus_selection.h"
#include "form1_controls.h"
#include "grid_clipboard.h"
#include "window_style.h"
#include "history_controls.h"
#include "keypad_separator.h"
#include "text_field.h"
#include "window_face.h"

namespace matrices {

namespace {

// Every attribute is set, so that nothing of a parent's font shows through.
QFont faceFont(FaceFont face)
{
    QFont font(QString::fromLatin1(kWindowFace));
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    return font;
}

constexpr FaceFont kPlainFace{19, false, false};
constexpr FaceFont kCellFace{19, true, false};
constexpr FaceFont kMessageFace{16, false, false};

void setColour(QWidget* widget, QPalette::ColorRole role, QRgb colour)
{
    QPalette palette;
    palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
}

void setHint(QWidget* widget, std::string_view hint)
{
    widget->setToolTip(qText(hint));
    widget->setToolTipDuration(WindowStyle::kShowDuration);
}

TextField* addField(QWidget* parent, int field, QRect geometry, FaceFont face, QRgb colour)
{
    auto* edit = new TextField(parent);
    edit->setObjectName(QString::fromStdString(fieldName(field)));
    edit->setGeometry(geometry);
    edit->setFont(faceFont(face));
    setColour(edit, QPalette::Text, colour);
    return edit;
}

QGroupBox* addGroupBox(QWidget* parent, const GroupBoxControl& control)
{
    auto* box = new QGroupBox(qText(control.caption), parent);
    box->setObjectName(qText(control.name));
    box->setGeometry(control.left, control.top, control.width, control.height);
    box->setFont(faceFont(control.font));
    setColour(box, QPalette::WindowText, control.colour);
    return box;
}

void addLabel(QWidget* parent, const LabelControl& control)
{
    auto* label = new QLabel(qText(control.caption), parent);
    label->setObjectName(qText(control.name));
    label->setGeometry(control.left, control.top, control.width, control.height);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(faceFont({control.pixelSize, true, false}));
    setColour(label, QPalette::WindowText, control.colour);
}

}  // namespace

void TForm1::addButton(QWidget* groupBox, const ButtonControl& control)
{
    auto* button = new QPushButton(qText(captionOf(control)), groupBox);
    button->setObjectName(qText(control.name));
    button->setGeometry(control.left, control.top, control.width, kButtonHeight);
    button->setAutoDefault(false);
    if (!control.hint.empty())
        setHint(button, control.hint);
    if (control.font == ButtonFont::Own)
        button->setFont(faceFont(kPlainFace));
    connect(button, &QPushButton::clicked, this, [this, &control] { runButton(control); });
}

// Widgets join the window's focus chain in the order they are created, so
// the controls are created in the window-wide tab order: grid M, grid N, the
// message line, each group box followed by its own controls. The labels take
// no focus and come last.
void TForm1::createControls()
{
    setWindowTitle(QString::fromUtf8("Calculs matriciels sur des MATRICES 5x5 - V1.0 - TAVEK"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    move(187, 9);
    resize(970, 718);
    setFont(faceFont(kPlainFace));
    QPalette palette;
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, QColor(kBlue));
    setPalette(palette);
    setAutoFillBackground(true);

    for (const Grid grid : {Grid::M, Grid::N}) {
        const int gridLeft = grid == Grid::M ? 32 : 416;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                const int field = cellIndex(grid, i, j);
                TextField* cell =
                    addField(this, field, {gridLeft + 64 * (j - 1), 264 + 32 * (i - 1), 65, 32}, kCellFace, kRed);
                setHint(cell, kCellHint);
                cell->installEventFilter(this);
                fields_[field] = cell;
            }
    }
    fields_[kEdit1] = addField(this, kEdit1, {32, 456, 705, 28}, kMessageFace, kTeal);

    auto* mouseFocus = new ButtonMouseFocus(this);
    auto* buttonKeys = new ButtonKeys(this);
    for (const GroupBoxControl& boxControl : kGroupBoxes) {
        QGroupBox* box = addGroupBox(this, boxControl);
        for (const ButtonControl& buttonControl : kButtons)
            if (buttonControl.groupBox == boxControl.name)
                addButton(box, buttonControl);
        if (boxControl.name == kResultsGroupBox)
            for (int i = 1; i <= 5; ++i)
                for (int j = 1; j <= 5; ++j) {
                    const int field = cellIndex(Grid::R, i, j);
                    // Row 3 stands one pixel high in its first three columns.
                    const int top = i == 3 && j <= 3 ? 88 : 25 + 32 * (i - 1);
                    fields_[field] = addField(box, field, {32 + 64 * (j - 1), top, 65, 32}, kCellFace, kRed);
                }
    }
    // The mouse gives a button the focus through its filter, and from the
    // left button only.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(mouseFocus);
        button->installEventFilter(buttonKeys);
    }
    installEventFilter(new ContextMenuKey(this));
    // The filters of a cell see its events in the reverse of the order they
    // are installed in, the field itself last: the keypad's separator (input
    // cells), then the grid clipboard (the cells of the three grids), then
    // the focus selection, then the window's own filter (grids M and N).
    auto* focusSelection = new FocusSelection(this);
    for (TextField* edit : fields_)
        edit->installEventFilter(focusSelection);
    // Whole grids through the clipboard in the 75 cells; the keypad's
    // separator key in the 50 input cells.
    auto* gridClipboard =
        new GridClipboard(cells_, history_, [this](const std::function<void()>& step) { dispatch(step); }, this);
    auto* keypadSeparator = new KeypadSeparator(this);
    for (int field = 0; field < kEdit1; ++field) {
        fields_[field]->installEventFilter(gridClipboard);
        if (field < cellIndex(Grid::R, 1, 1))
            fields_[field]->installEventFilter(keypadSeparator);
    }

    for (const LabelControl& control : kLabels)
        addLabel(this, control);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    proposde1 = PopupMenu1->addAction(QString::fromUtf8("à propos de..."));
    proposde1->setObjectName(QStringLiteral("proposde1"));
    // The About box opens once the choice has been handled, so that whatever
    // chose the item (the menu, or an assistive technology pressing it) is
    // not held until the box closes.
    connect(
        proposde1, &QAction::triggered, this, [this] { dispatch([this] { proposde1Click(); }); },
        Qt::QueuedConnection);

    // Undo and redo of the history: keys on the buttons, items of the menu.
    auto* historyControls = new HistoryControls(history_, PopupMenu1, proposde1, this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(historyControls);

    // Ctrl+Q ends the program as Fin does, whichever control has the focus.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("quitShortcut"));
    connect(quit, &QShortcut::activated, this, [this] { dispatch([this] { FinClick(); }); });
}

}  // namespace matrices
