// The fixed layout of the window: frame, labels, text fields, group boxes,
// buttons, hints and the context menu. Nothing here changes while the
// program runs.

#include <limits>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

#include "Unit1.h"
#include "focus_selection.h"
#include "hint_timing_style.h"
#include "window_face.h"

#include "matrices_icon.xpm"

namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kFuchsia = qRgb(255, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kPurple = qRgb(128, 0, 128);

constexpr char kCellHint[] = "Saisir ici le coefficient";

// Heights are character heights in pixels. Every attribute is set, so that
// nothing of a parent's font shows through.
QFont faceFont(int pixelSize, bool bold, bool italic = false)
{
    QFont font(QString::fromLatin1(kWindowFace));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, QRgb colour)
{
    QPalette palette;
    palette.setColor(role, QColor(colour));
    widget->setPalette(palette);
}

void setHint(QWidget* widget, const char* hint)
{
    widget->setToolTip(QString::fromUtf8(hint));
    widget->setToolTipDuration(HintTimingStyle::kShowDuration);
}

QLineEdit* addField(QWidget* parent, int field, int left, int top, int width, int height, const QFont& font,
                    QRgb colour)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromStdString(matrices::fieldName(field)));
    edit->setGeometry(left, top, width, height);
    edit->setFont(font);
    setColour(edit, QPalette::Text, colour);
    // A text field holds a text of any length: no typed, pasted or written
    // text is cut.
    edit->setMaxLength(std::numeric_limits<int>::max());
    return edit;
}

QGroupBox* addGroupBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                       const char* caption, const QFont& font, QRgb colour)
{
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    box->setFont(font);
    setColour(box, QPalette::WindowText, colour);
    return box;
}

struct LabelLayout {
    const char* name;
    int left, top, width, height;
    const char* caption;
    int pixelSize;
    QRgb colour;
};

const LabelLayout kLabels[] = {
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

}  // namespace

QPushButton* TForm1::addButton(QWidget* groupBox, const char* name, int left, int top, int width,
                               const char* caption, void (TForm1::*handler)())
{
    auto* button = new QPushButton(QString::fromUtf8(caption), groupBox);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, 33);
    button->setAutoDefault(false);
    // The mouse gives a button the focus through the window's event filter,
    // and from the left button only.
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, handler] { dispatch([this, handler] { (this->*handler)(); }); });
    return button;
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
    // The 32 x 32 picture, and the same picture with every pixel doubled for
    // screens of twice the density, so the icon stays sharp there.
    const QPixmap picture(matrices_icon_xpm);
    QIcon icon(picture);
    icon.addPixmap(picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setWindowIcon(icon);
    move(187, 9);
    resize(970, 718);
    setFont(faceFont(19, false));
    QPalette palette;
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, QColor(kBlue));
    setPalette(palette);
    setAutoFillBackground(true);

    const QFont cellFont = faceFont(19, true);
    for (const matrices::Grid grid : {matrices::Grid::M, matrices::Grid::N}) {
        const int gridLeft = grid == matrices::Grid::M ? 32 : 416;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                const int field = matrices::cellIndex(grid, i, j);
                QLineEdit* cell = addField(this, field, gridLeft + 64 * (j - 1), 264 + 32 * (i - 1), 65, 32,
                                           cellFont, kRed);
                setHint(cell, kCellHint);
                cell->installEventFilter(this);
                fields_[field] = cell;
            }
    }
    fields_[matrices::kEdit1] = addField(this, matrices::kEdit1, 32, 456, 705, 28, faceFont(16, false), kTeal);

    QGroupBox* operations =
        addGroupBox(this, "GroupBox1", 800, 8, 145, 697, "Opérations :", faceFont(19, false), kLime);
    struct OperationButton {
        const char* name;
        int top;
        const char* caption;
        const char* hint;
        void (TForm1::*handler)();
    };
    const OperationButton operationButtons[] = {
        {"Produit", 40, "Produit", "Calcule le produit des matrices Mn,p et Nn,p", &TForm1::ProduitClick},
        {"Somme", 80, "Somme", "Calcule la somme des matrices Mn,p et Nn,p", &TForm1::SommeClick},
        {"Soustraction", 120, "Soustraction", "Calcule la soustraction des matrices Mn,p et Nn,p",
         &TForm1::SoustractionClick},
        {"M_DETERMINANT", 184, "M-Déterminant", "Calcule le déterminant de M", &TForm1::M_DETERMINANTClick},
        {"InverserM", 224, "M inversée", "Calcule la matrice inverse de Mn,p", &TForm1::InverserMClick},
        {"TransposerM", 264, "M transposée", "Calcule la matrice transposée, lignes/colonnes de Mn,p",
         &TForm1::TransposerMClick},
        {"AdjointeM", 304, "Adjointe de M", "Calcule la matrice adjointe de Mn,p", &TForm1::AdjointeMClick},
        {"M_Reset", 344, "Reset de M", "Nettoyage des champs de M", &TForm1::M_ResetClick},
        {"N_DETERMINANT", 400, "N-Déterminant", "Calcule le déterminant de N", &TForm1::N_DETERMINANTClick},
        {"InverserN", 440, "N inversée", "Calcule la matrice inverse de Nn,p", &TForm1::InverserNClick},
        {"TransposerN", 480, "N transposée", "Calcule la matrice transposée, lignes/colonnes de Nn,p",
         &TForm1::TransposerNClick},
        {"AdjointeN", 520, "Adjointe de N", "Calcule la matrice adjointe  de Nn,p", &TForm1::AdjointeNClick},
        {"N_Reset", 560, "Reset de N", "Nettoyage des champs de N", &TForm1::N_ResetClick},
        {"Fin", 656, "Fin", "Sortir du programme.", &TForm1::FinClick},
        {"Reset", 616, "Reset", "Nettoyage des champs a1; b1; a2; b2....", &TForm1::ResetClick},
    };
    for (const OperationButton& entry : operationButtons) {
        QPushButton* button = addButton(operations, entry.name, 8, entry.top, 129, entry.caption, entry.handler);
        setHint(button, entry.hint);
        // These three declare the group box's font themselves, in black; a
        // button shows its caption in the system's button-text colour all the
        // same, so only the font is theirs.
        if (entry.handler == &TForm1::ProduitClick || entry.handler == &TForm1::FinClick
            || entry.handler == &TForm1::ResetClick)
            button->setFont(faceFont(19, false));
    }

    QGroupBox* movements =
        addGroupBox(this, "GroupBox2", 24, 504, 297, 201, "Mouvements :", faceFont(19, false), kLime);
    addButton(movements, "copy_Res_M", 32, 32, 233, "Copier \"Résultats\" dans M", &TForm1::copy_Res_MClick);
    addButton(movements, "copy_Res_N", 32, 72, 233, "Copier \"Résultats\" dans N", &TForm1::copy_Res_NClick);
    addButton(movements, "CopierMN", 32, 112, 233, "Copier Mn,p dans Nn,p", &TForm1::CopierMNClick);
    addButton(movements, "CopierNM", 32, 152, 233, "Copier Nn,p dans Mn,p", &TForm1::CopierNMClick);

    QGroupBox* results =
        addGroupBox(this, "GroupBox3", 352, 504, 385, 201, "Résultats :", faceFont(19, true, true), kPurple);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            const int field = matrices::cellIndex(matrices::Grid::R, i, j);
            // Row 3 stands one pixel high in its first three columns.
            const int top = i == 3 && j <= 3 ? 88 : 25 + 32 * (i - 1);
            fields_[field] = addField(results, field, 32 + 64 * (j - 1), top, 65, 32, cellFont, kRed);
        }
    auto* focusSelection = new FocusSelection(this);
    for (QLineEdit* edit : fields_)
        edit->installEventFilter(focusSelection);

    for (const LabelLayout& entry : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(entry.caption), this);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(entry.left, entry.top, entry.width, entry.height);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(faceFont(entry.pixelSize, true));
        setColour(label, QPalette::WindowText, entry.colour);
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    proposde1 = PopupMenu1->addAction(QString::fromUtf8("à propos de..."));
    proposde1->setObjectName(QStringLiteral("proposde1"));
    connect(proposde1, &QAction::triggered, this, [this] { dispatch([this] { proposde1Click(); }); });
}
