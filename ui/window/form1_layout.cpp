// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed layout of the window, created from its control tables: frame,
// text fields, group boxes, buttons, labels, hints and the context menu.
// Nothing here changes while the program runs.

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include "ui/window/Unit1.h"
#include "application_icon.h"
#include "ui/window/button_filters.h"
#include "ui/window/context_menu_key.h"
#include "ui/window/focus_selection.h"
#include "ui/editing/grid_clipboard.h"
#include "ui/window/window_style.h"
#include "ui/editing/history_controls.h"
#include "ui/editing/keypad_separator.h"
#include "ui/text_field/text_field.h"
#include "window_table/window_face.h"
#include "window_table/window_texts.h"
#include "ui/window/window_table_qt.h"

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

void setColour(QWidget* widget, QPalette::ColorRole role, Rgb colour)
{
    QPalette palette;
    palette.setColor(role, qColor(colour));
    widget->setPalette(palette);
}

void setHint(QWidget* widget, std::string_view hint)
{
    widget->setToolTip(qText(hint));
    widget->setToolTipDuration(WindowStyle::kShowDuration);
}

TextField* addField(QWidget* parent, int field)
{
    auto* edit = new TextField(parent);
    edit->setObjectName(QString::fromStdString(fieldName(field)));
    edit->setGeometry(qRect(fieldGeometry(field)));
    edit->setFont(faceFont(fieldFont(field)));
    setColour(edit, QPalette::Text, fieldColour(field));
    const std::string_view hint = fieldHint(field);
    if (!hint.empty())
        setHint(edit, hint);
    return edit;
}

QGroupBox* addGroupBox(QWidget* parent, const GroupBoxControl& control)
{
    auto* box = new QGroupBox(qText(control.caption), parent);
    box->setObjectName(qText(control.name));
    box->setGeometry(qRect(control.geometry));
    box->setFont(faceFont(control.font));
    setColour(box, QPalette::WindowText, control.colour);
    return box;
}

void addLabel(QWidget* parent, const LabelControl& control)
{
    auto* label = new QLabel(qText(control.caption), parent);
    label->setObjectName(qText(control.name));
    label->setGeometry(qRect(control.geometry));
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
    button->setGeometry(qRect(control.geometry));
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
    setWindowTitle(qText(kWindow.title));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(applicationIcon());
    // The place is the frame's, the size the inside's.
    move(kWindow.geometry.left, kWindow.geometry.top);
    resize(kWindow.geometry.width, kWindow.geometry.height);
    setFont(faceFont(kWindow.font));
    QPalette palette;
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, qColor(kWindow.textColour));
    setPalette(palette);
    setAutoFillBackground(true);

    for (int field = 0; field < cellIndex(Grid::R, 1, 1); ++field) {
        fields_[field] = addField(this, field);
        fields_[field]->installEventFilter(this);
    }
    fields_[kEdit1] = addField(this, kEdit1);

    auto* mouseFocus = new ButtonMouseFocus(this);
    auto* buttonKeys = new ButtonKeys(this);
    for (const GroupBoxControl& boxControl : kGroupBoxes) {
        QGroupBox* box = addGroupBox(this, boxControl);
        for (const ButtonControl& buttonControl : kButtons)
            if (buttonControl.groupBox == boxControl.name)
                addButton(box, buttonControl);
        for (int field = cellIndex(Grid::R, 1, 1); field < kEdit1; ++field)
            if (fieldParent(field) == boxControl.name)
                fields_[field] = addField(box, field);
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
    auto* gridClipboard = new GridClipboard(
        cells_, worksheet_, history_, [this](const std::function<void()>& step) { dispatchWhole(step); }, this);
    auto* keypadSeparator = new KeypadSeparator(this);
    for (int field = 0; field < kEdit1; ++field) {
        fields_[field]->installEventFilter(gridClipboard);
        if (field < cellIndex(Grid::R, 1, 1))
            fields_[field]->installEventFilter(keypadSeparator);
    }
    fields_[kEdit1]->installEventFilter(gridClipboard);

    for (const LabelControl& control : kLabels)
        addLabel(this, control);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    proposde1 = PopupMenu1->addAction(QString::fromUtf8(kAboutItemCaption));
    proposde1->setObjectName(QStringLiteral("proposde1"));
    // The About box opens once the choice has been handled, so that whatever
    // chose the item (the menu, or an assistive technology pressing it) is
    // not held until the box closes.
    connect(
        proposde1, &QAction::triggered, this, [this] { dispatch([this] { proposde1Click(); }); },
        Qt::QueuedConnection);

    // Undo and redo of the history: keys on the buttons, items of the menu.
    auto* historyControls = new HistoryControls(
        history_, [this](const std::function<void()>& step) { dispatchWhole(step); }, PopupMenu1, proposde1, this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(historyControls);

    // Ctrl+Q ends the program as Fin does, whichever control has the focus.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("quitShortcut"));
    connect(quit, &QShortcut::activated, this, [this] { dispatch([this] { FinClick(); }); });
}

}  // namespace matrices
