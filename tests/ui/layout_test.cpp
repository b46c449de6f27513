// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <memory>
#include <set>

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "window_table/window_face.h"
#include "ui/window/window_table_qt.h"

using matrices::TForm1;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kFuchsia(255, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kLime(0, 255, 0);
const QColor kPurple(128, 0, 128);
const QColor kBlack(0, 0, 0);
const QColor kSystemButtonText;  // invalid: whatever the platform's button text is

// Shared by the 50 cells of grids M and N. The cells of grid R have no hint.
const QString kCellHint = QStringLiteral("Saisir ici le coefficient");

// The window-wide tab order: each group box followed by its own controls.
QStringList tabSequence()
{
    // Written out by hand and not read from the control table, so that a change in the table shows
    // up as a difference. The group boxes are listed because they are links of Qt's focus chain,
    // even though Tab does not stop on them.
    QStringList names;
    for (const char grid : {'a', 'b'})
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                names << QStringLiteral("%1%2%3").arg(grid).arg(i).arg(j);
    names << "Edit1" << "GroupBox1" << "Produit" << "Somme" << "Soustraction" << "M_DETERMINANT" << "InverserM"
          << "TransposerM" << "AdjointeM" << "M_Reset" << "N_DETERMINANT" << "InverserN" << "TransposerN"
          << "AdjointeN" << "N_Reset" << "Fin" << "Reset" << "GroupBox2" << "copy_Res_M" << "copy_Res_N"
          << "CopierMN" << "CopierNM" << "GroupBox3";
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            names << QStringLiteral("R%1%2").arg(i).arg(j);
    return names;
}

// Gives the table's rectangle as a QRect, relative to the button's group box.
QRect geometryOf(const matrices::ButtonControl& control) { return matrices::qRect(control.geometry); }

// What one control of the window must be: position and size in its parent,
// caption, font, colour and hint.
struct Reference {
    QString name;
    QString parent;
    // Relative to the parent: R11 at (32, 25) is measured from the corner of GroupBox3, not of the
    // window.
    QRect geometry;
    // Empty for the text fields, which have no caption.
    QString caption;
    int pixelSize;
    bool bold;
    bool italic;
    // An invalid colour means that the application palette's button text is expected.
    QColor colour;
    // Empty where the control must have no tooltip.
    QString hint;
};

// The window on the screen: the place of its frame, the size of its inside.
const QRect kWindowReference{187, 9, 970, 718};

// Every control of the window but the context menu.
QList<Reference> referenceRows()
{
    QList<Reference> rows;
    // Fixes the order of the values in one place. The rows are looked up by object name, so their
    // order in the list has no meaning.
    const auto addRow = [&rows](const QString& name, const QString& parent, QRect geometry, const QString& caption,
                                int pixelSize, bool bold, bool italic, const QColor& colour, const QString& hint) {
        rows.append({name, parent, geometry, caption, pixelSize, bold, italic, colour, hint});
    };

    // The run of spaces before "V1.0" is part of the caption and is compared exactly.
    addRow("Label1", "Form1", {8, 16, 734, 20},
           "Calculs sur des MATRICES 5x5 composées de n lignes et p colonnes de réels :             V1.0", 16,
           true, false, kBlue, "");
    addRow("Label3", "Form1", {32, 48, 420, 20}, "Soit les MATRICES carrées Mn,p et Nn,p suivantes :", 16, true,
           false, kBlue, "");
    addRow("Label4", "Form1", {56, 88, 260, 29}, "a11  a12   a13 a14 a15", 24, true, false, kFuchsia, "");
    addRow("Label10", "Form1", {56, 120, 260, 29}, "a21  a22   a23 a24 a25", 24, true, false, kFuchsia, "");
    addRow("Label16", "Form1", {56, 152, 260, 29}, "a31  a32   a33 a34 a35", 24, true, false, kFuchsia, "");
    addRow("Label6", "Form1", {56, 184, 260, 29}, "a41  a42   a43 a44 a45", 24, true, false, kFuchsia, "");
    addRow("Label9", "Form1", {56, 216, 260, 29}, "a51  a52   a53 a54 a55", 24, true, false, kFuchsia, "");
    addRow("Label5", "Form1", {440, 88, 265, 29}, "b11  b12   b13 b14 b15", 24, true, false, kFuchsia, "");
    addRow("Label12", "Form1", {440, 120, 265, 29}, "b21  b22   b23 b24 b25", 24, true, false, kFuchsia, "");
    addRow("Label15", "Form1", {440, 152, 265, 29}, "b31  b32   b33 b34 b35", 24, true, false, kFuchsia, "");
    addRow("Label22", "Form1", {440, 184, 265, 29}, "b41  b42   b43 b44 b45", 24, true, false, kFuchsia, "");
    addRow("Label23", "Form1", {440, 216, 265, 29}, "b51  b52   b53 b54 b55", 24, true, false, kFuchsia, "");
    addRow("Label18", "Form1", {320, 240, 34, 16}, "Mn,p", 13, true, false, kFuchsia, "");
    addRow("Label21", "Form1", {712, 240, 33, 16}, "Nn,p", 13, true, false, kFuchsia, "");
    addRow("Label7", "Form1", {352, 424, 34, 16}, "Mn,p", 13, true, false, kTeal, "");
    addRow("Label8", "Form1", {736, 424, 33, 16}, "Nn,p", 13, true, false, kTeal, "");

    // The columns are 64 apart but the cells are 65 wide, so neighbours share one pixel column:
    // a11 covers x from 32 to 96 and a12 starts at 96.
    const int lefts[5] = {32, 96, 160, 224, 288};
    const int rightLefts[5] = {416, 480, 544, 608, 672};
    // The rows are 32 apart and the cells 32 high, so they touch without overlapping.
    const int tops[5] = {264, 296, 328, 360, 392};
    const int resultTops[5] = {25, 57, 89, 121, 153};
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            // For i = 2 and j = 3 this gives "23": a23 lies at lefts[2] = 160 and tops[1] = 296.
            const QString ij = QStringLiteral("%1%2").arg(i).arg(j);
            addRow("a" + ij, "Form1", {lefts[j - 1], tops[i - 1], 65, 32}, "", 19, true, false, kRed, kCellHint);
            addRow("b" + ij, "Form1", {rightLefts[j - 1], tops[i - 1], 65, 32}, "", 19, true, false, kRed,
                   kCellHint);
            // R31, R32 and R33 sit one pixel higher than R34 and R35, at 88 and not 89. They
            // therefore overlap the row above, which ends at 57 + 32 = 89, by one pixel.
            const int resultTop = i == 3 && j <= 3 ? 88 : resultTops[i - 1];
            addRow("R" + ij, "GroupBox3", {lefts[j - 1], resultTop, 65, 32}, "", 19, true, false, kRed, "");
        }
    addRow("Edit1", "Form1", {32, 456, 705, 28}, "", 16, false, false, kTeal, "");

    // The boxes' own sizes bound the positions used below. GroupBox1 is 145 wide, so a button from
    // x = 8 with width 129 ends at 137.
    addRow("GroupBox1", "Form1", {800, 8, 145, 697}, "Opérations :", 19, false, false, kLime, "");
    addRow("GroupBox2", "Form1", {24, 504, 297, 201}, "Mouvements :", 19, false, false, kLime, "");
    addRow("GroupBox3", "Form1", {352, 504, 385, 201}, "Résultats :", 19, true, true, kPurple, "");

    // Only the top, the texts and the colour vary among these buttons. Left edge, width, height
    // and font are the same for the whole column.
    const auto operation = [&addRow](const char* name, int top, const char* caption, const char* hint,
                              const QColor& colour) {
        addRow(name, "GroupBox1", {8, top, 129, 33}, QString::fromUtf8(caption), 19, false, false, colour,
               QString::fromUtf8(hint));
    };
    operation("Produit", 40, "Produit", "Calcule le produit des matrices Mn,p et Nn,p", kBlack);
    operation("Somme", 80, "Somme", "Calcule la somme des matrices Mn,p et Nn,p", kSystemButtonText);
    operation("Soustraction", 120, "Soustraction", "Calcule la soustraction des matrices Mn,p et Nn,p",
              kSystemButtonText);
    operation("M_DETERMINANT", 184, "M-Déterminant", "Calcule le déterminant de M", kSystemButtonText);
    operation("InverserM", 224, "M inversée", "Calcule la matrice inverse de Mn,p", kSystemButtonText);
    operation("TransposerM", 264, "M transposée", "Calcule la matrice transposée, lignes/colonnes de Mn,p",
              kSystemButtonText);
    operation("AdjointeM", 304, "Adjointe de M", "Calcule la matrice adjointe de Mn,p", kSystemButtonText);
    operation("M_Reset", 344, "Reset de M", "Nettoyage des champs de M", kSystemButtonText);
    operation("N_DETERMINANT", 400, "N-Déterminant", "Calcule le déterminant de N", kSystemButtonText);
    operation("InverserN", 440, "N inversée", "Calcule la matrice inverse de Nn,p", kSystemButtonText);
    operation("TransposerN", 480, "N transposée", "Calcule la matrice transposée, lignes/colonnes de Nn,p",
              kSystemButtonText);
    // The two spaces before "de Nn,p" belong to the expected hint, which is compared character by
    // character.
    operation("AdjointeN", 520, "Adjointe de N", "Calcule la matrice adjointe  de Nn,p", kSystemButtonText);
    operation("N_Reset", 560, "Reset de N", "Nettoyage des champs de N", kSystemButtonText);
    // Fin lies below Reset on the screen (656 against 616) but comes before it in the tab order,
    // as tabSequence() lists it.
    operation("Fin", 656, "Fin", "Sortir du programme.", kBlack);
    operation("Reset", 616, "Reset", "Nettoyage des champs a1; b1; a2; b2....", kBlack);

    // The tops are 40 apart and the buttons 33 high, which leaves 7 pixels between them. The last
    // one ends at 152 + 33 = 185, inside the box's height of 201.
    const auto movement = [&addRow](const char* name, int top, const char* caption) {
        addRow(name, "GroupBox2", {32, top, 233, 33}, QString::fromUtf8(caption), 19, false, false,
               kSystemButtonText, "");
    };
    movement("copy_Res_M", 32, "Copier \"Résultats\" dans M");
    movement("copy_Res_N", 72, "Copier \"Résultats\" dans N");
    movement("CopierMN", 112, "Copier Mn,p dans Nn,p");
    movement("CopierNM", 152, "Copier Nn,p dans Mn,p");
    return rows;
}

// The controls the window holds itself or in its group boxes; the context
// menu, a window of its own, is none of them.
QList<QWidget*> controlsOf(const QWidget& form)
{
    // Works in two levels: the direct children of the window, then those of each group box.
    // Widgets nested deeper, inside a control, are not counted.
    QList<QWidget*> controls;
    // isHidden() is asked and not isVisible(): in a window that is not on the screen no child is
    // visible, but a child counts as hidden only if it was hidden itself.
    const auto addChildren = [&controls](const QWidget& parent) {
        // A hidden child, such as the notification that screen readers are
        // told the sentences by, is no control a user sees.
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->isHidden())
                controls << child;
    };
    addChildren(form);
    for (const QGroupBox* box : form.findChildren<QGroupBox*>())
        addChildren(*box);
    return controls;
}

}  // namespace

// Compares the built window with two sources: the reference values written out above and the
// program's own control tables. Most tests only read the window. Those that write a text use a11
// and read back nothing but what they wrote themselves, so they do not depend on the order in
// which they run.
class LayoutTest : public FormTest {
    Q_OBJECT

public:
    // Asks the fixture for one unshown window for the whole case instead of a new one for each
    // test. With over a hundred data rows in control(), that saves as many constructions, but a
    // change made by one test stays for the next.
    LayoutTest() : FormTest(Shown::No, Lifetime::WholeCase) {}

private slots:
    void windowFrame()
    {
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Calculs matriciels sur des MATRICES 5x5 - V1.0 - TAVEK"));
        QCOMPARE(form_->size(), kWindowReference.size());
        // For a window pos() includes the frame, while size() covers only the inside, which is why
        // the reference mixes the two.
        QCOMPARE(form_->pos(), kWindowReference.topLeft());
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // The window has a fixed layout, so the maximise button has to be absent while the others
        // are there.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The background is the system's button colour, not its usual window colour.
        QCOMPARE(form_->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(form_->font().pixelSize(), 19);
        QVERIFY(!form_->font().bold());
        QCOMPARE(form_->palette().color(QPalette::WindowText), kBlue);
        QVERIFY(form_->toolTip().isEmpty());
    }

    // The icon at every size of the desktop's icon theme; its 32 x 32 picture
    // has at most 16 colours.
    void iconIsA32By32PictureOfAtMost16Colours()
    {
        const QIcon icon = form_->windowIcon();
        QList<QSize> sizes;
        // In ascending order, to match the sorted list below.
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
            sizes << QSize(side, side);
        QList<QSize> available = icon.availableSizes();
        // Sorted because the order given by the icon is not relied on. Comparing widths is enough,
        // as each expected size is a square with a width of its own.
        std::sort(available.begin(), available.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        QCOMPARE(available, sizes);
        const QImage image = icon.pixmap(32, 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // Holds each pixel value once. QRgb includes alpha, so a transparent pixel counts as a
        // colour too.
        std::set<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                colours.insert(image.pixel(x, y));
        // Rules out an empty or two-tone picture, which would pass the upper limit alone.
        QVERIFY(colours.size() > 2);
        QVERIFY(colours.size() <= 16);
    }

    void holdsExactlyTheListedControls()
    {
        // The cast is needed because QCOMPARE wants both sides of one type and std::size gives an
        // unsigned one.
        QCOMPARE(form_->findChildren<QLabel*>().size(), qsizetype(std::size(matrices::kLabels)));
        QCOMPARE(form_->findChildren<matrices::TextField*>().size(), matrices::kFieldCount);
        QCOMPARE(form_->findChildren<QGroupBox*>().size(), qsizetype(std::size(matrices::kGroupBoxes)));
        QCOMPARE(form_->findChildren<QPushButton*>().size(), qsizetype(std::size(matrices::kButtons)));
        QCOMPARE(form_->findChildren<QMenu*>().size(), 1);
        QCOMPARE(form_->findChildren<QMenu*>().first()->objectName(), QStringLiteral("PopupMenu1"));
    }

    void control_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("hint");
        // One data row per control, tagged with its name, so a failure names the control and the
        // others are still checked.
        for (const Reference& row : referenceRows())
            QTest::newRow(qPrintable(row.name)) << row.name << row.parent << row.geometry << row.caption
                                                << row.pixelSize << row.bold << row.italic << row.colour << row.hint;
    }

    void control()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QFETCH(QString, hint);

        auto* widget = form_->findChild<QWidget*>(name);
        // The checks below use the pointer, so a missing control has to end the row here.
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);

        // Filled from the palette role in which each kind of control paints its text: WindowText
        // for labels and group boxes, Text for fields, ButtonText for buttons.
        QColor shown;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            shown = label->palette().color(QPalette::WindowText);
        } else if (auto* edit = qobject_cast<matrices::TextField*>(widget)) {
            QVERIFY(caption.isEmpty());
            shown = edit->palette().color(QPalette::Text);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            QCOMPARE(box->title(), caption);
            shown = box->palette().color(QPalette::WindowText);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            // A default or auto-default button could be set off by Enter pressed elsewhere in a
            // dialog. Here a button must not take that key from the fields.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            shown = button->palette().color(QPalette::ButtonText);
        } else {
            // A new kind of control needs a branch of its own, or its caption and colour would go
            // unchecked.
            QFAIL("unexpected kind of control");
        }
        QCOMPARE(shown, colour.isValid() ? colour : QApplication::palette().color(QPalette::ButtonText));

        const QFont font = widget->font();
        // The first check reads the family that was asked for, the second the one Qt really found.
        // They differ when the face is not available and another is put in its place.
        QCOMPARE(font.family(), QString::fromLatin1(matrices::kWindowFace));
        QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(matrices::kWindowFace));
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);

        QCOMPARE(widget->toolTip(), hint);
        // Duration in milliseconds, checked only where there is a hint to show.
        if (!hint.isEmpty())
            QCOMPARE(widget->toolTipDuration(), 2500);
    }

    // A control the reference rows leave out fails here, whatever its kind.
    void referenceRowsCoverEveryControl()
    {
        // Holds each name once, so a name listed twice by mistake is not counted twice in the
        // comparison of sizes.
        std::set<QString> referenced;
        for (const Reference& row : referenceRows())
            referenced.insert(row.name);
        const QList<QWidget*> controls = controlsOf(*form_);
        for (const QWidget* control : controls)
            QVERIFY2(referenced.count(control->objectName()), qPrintable(control->objectName()));
        // The loop proves that each control has a row, and equal counts then prove that no row
        // lacks its control. The rows give 16 labels, 75 cells, Edit1, 3 group boxes and 19
        // buttons, 114 in all.
        QCOMPARE(qsizetype(referenced.size()), controls.size());
    }

    // Every control lies whole inside the window, and inside its group box.
    void noControlLiesOutsideTheWindow()
    {
        const QList<QWidget*> controls = controlsOf(*form_);
        // Without this an empty list would let the loop pass having checked nothing.
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls) {
            // Geometry is relative to the parent, so it is mapped to the window first: Produit, at
            // (8, 40) in GroupBox1 at (800, 8), lies at (808, 48).
            const QRect inWindow(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
            QVERIFY2(form_->rect().contains(inWindow), qPrintable(control->objectName()));
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
    }

    // The black that Produit, Fin and Reset declare with their font does not
    // show: every caption takes the system's button-text colour, whatever
    // that is.
    void everyButtonCaptionShowsTheSystemButtonTextColour()
    {
        const QPalette systemPalette = QApplication::palette();
        QPalette grey = systemPalette;
        grey.setColor(QPalette::ButtonText, QColor(90, 90, 90));
        QApplication::setPalette(grey);
        // Puts the palette back even when a check below returns early. The other tests compare
        // colours with the application palette and would otherwise see the grey.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(systemPalette); });
        // A window of its own, built after the palette change, so that its buttons start out from
        // the grey. It is destroyed before the guard restores the palette.
        const TForm1 form(kTestTitle);

        const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton* button : buttons) {
            // The grey is chosen by the test, so a caption fixed to black fails here even on a
            // desktop whose button text is black.
            QVERIFY2(button->palette().color(QPalette::ButtonText) == QColor(90, 90, 90),
                     qPrintable(button->objectName()));
        }
    }

    // The hints are those of the 50 input cells and of the buttons that
    // carry one; no other control has a hint.
    void hintsWakeAfterHalfASecondOnTheInputCellsAndTheHintedButtons()
    {
        // Searches all descendants, so a hint on any widget, a label or group box included, ends
        // up in the list.
        QStringList hinted;
        for (QWidget* widget : form_->findChildren<QWidget*>())
            if (!widget->toolTip().isEmpty())
                hinted << widget->objectName();
        QStringList expected;
        // cellIndex(R, 1, 1) is 50, the first index after grids M and N.
        for (int field = 0; field < matrices::cellIndex(matrices::Grid::R, 1, 1); ++field)  // grids M and N
            expected << QString::fromStdString(matrices::fieldName(field));
        for (const matrices::ButtonControl& control : matrices::kButtons)
            if (!control.hint.empty())
                expected << matrices::qText(control.name);
        // One list follows the widget tree and the other the tables, so both are sorted and only
        // the names count.
        hinted.sort();
        expected.sort();
        QCOMPARE(hinted, expected);
        auto* cell = form_->findChild<matrices::TextField*>("b34");
        // In milliseconds. The cell is passed along because a style can answer differently for
        // each widget.
        QCOMPARE(cell->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, cell), 500);
    }

    void textFieldsTakeTextsOfAnyLength()
    {
        auto* cell = form_->findChild<matrices::TextField*>("a11");
        // Well above 32767, the default length limit of Qt's own line edit, so a field that kept
        // such a limit would cut the text.
        const QString longText(100000, QLatin1Char('7'));
        cell->setText(longText);
        QCOMPARE(cell->text(), longText);
    }

    // A field draws only the part of its text in sight: with its caret at the
    // start or at the end, a text of a million characters shows exactly as a
    // text of a few hundred with the same start or end, more than a field
    // lays out whole.
    void aLongTextShowsAsAShortOneWithTheSameEnds_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("caretAtEnd");
        QTest::newRow("start") << "AV Te 1,5E3" << "7" << false;
        QTest::newRow("end") << "7" << "AV Te 1,5E3" << true;
        // Adds an accent as a combining character of its own and an Arabic letter, which runs from
        // right to left. Cutting a text near either one could change how its end is drawn.
        QTest::newRow("end, mixed") << "x" << QString::fromUtf8("-1,25 e\u0301 \u0642 9") << true;
    }

    void aLongTextShowsAsAShortOneWithTheSameEnds()
    {
        QFETCH(QString, head);
        QFETCH(QString, tail);
        QFETCH(bool, caretAtEnd);
        auto* cell = form_->findChild<matrices::TextField*>("a11");
        const auto picture = [&](int repeats) {
            // The repeated part lies on the side away from the caret. With 300 repeats the "start"
            // row gives 11 + 300 = 311 characters, and with a million 1,000,011, both opening with
            // the same 11.
            const QString text = caretAtEnd ? head.repeated(repeats) + tail : head + tail.repeated(repeats);
            cell->setText(text);
            // The caret goes to the end first in both cases. For the "start" rows it then returns
            // to 0, so the field has to bring the beginning back into sight.
            cell->setCursorPosition(text.size());
            if (!caretAtEnd)
                cell->setCursorPosition(0);
            // grab() paints the widget into a pixmap, which works without the window being on the
            // screen.
            return cell->grab().toImage();
        };
        // Compares the pictures pixel by pixel, so a shift of one pixel in the long text already
        // fails.
        QCOMPARE(picture(1'000'000), picture(300));
    }

    void focusChainFollowsTheWindowWideTabOrder()
    {
        const QStringList expected = tabSequence();
        const std::set<QString> listed(expected.begin(), expected.end());
        QStringList chain;
        // The chain is a ring through the window's widgets, labels and inner widgets included. It
        // is followed until it returns to the window, and only the listed names are kept.
        for (QWidget* widget = form_->nextInFocusChain(); widget != form_.get(); widget = widget->nextInFocusChain())
            if (listed.count(widget->objectName()))
                chain << widget->objectName();
        QCOMPARE(chain, expected);

        for (const QString& name : expected) {
            // The group boxes have a place in the chain but must not take the focus by Tab. Each
            // other listed control must.
            const bool groupBox = name.startsWith("GroupBox");
            QCOMPARE(bool(form_->findChild<QWidget*>(name)->focusPolicy() & Qt::TabFocus), !groupBox);
        }
        for (QLabel* label : form_->findChildren<QLabel*>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // The buttons of the control table join the tab order as the table lists
    // them, group box after group box.
    void buttonsFollowTheControlTableInTheTabOrder()
    {
        // Built from the tables, unlike tabSequence(), so a button added to the table is covered
        // without a change here.
        QStringList expected;
        for (const matrices::GroupBoxControl& box : matrices::kGroupBoxes)
            for (const matrices::ButtonControl& control : matrices::kButtons)
                if (control.groupBox == box.name)
                    expected << matrices::qText(control.name);
        QStringList chain;
        // Buttons are picked by type and not by name, so one that is missing from the table shows
        // up as an extra entry.
        for (QWidget* widget = form_->nextInFocusChain(); widget != form_.get(); widget = widget->nextInFocusChain())
            if (qobject_cast<QPushButton*>(widget))
                chain << widget->objectName();
        QCOMPARE(chain, expected);
        // A button whose box is not in the table of group boxes is left out of the expected list.
        // This count catches it even if the window lacks it as well.
        QCOMPARE(chain.size(), qsizetype(std::size(matrices::kButtons)));
    }

    // Every button of the control table: in its group box, inside the box's
    // frame, overlapping no other button, its whole caption shown, its
    // command's caption (Fin has its own), and its hint.
    void everyButtonOfTheTableFitsItsGroupBox()
    {
        for (const matrices::ButtonControl& control : matrices::kButtons) {
            const QString name = matrices::qText(control.name);
            auto* button = form_->findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->parentWidget()->objectName(), matrices::qText(control.groupBox));
            QCOMPARE(button->geometry(), geometryOf(control));
            QVERIFY2(button->parentWidget()->rect().contains(button->geometry()), qPrintable(name));
            // Compared by address, which tells a button from itself because both loops run by
            // reference over the same table. Only buttons of one box are compared, as their
            // rectangles share an origin.
            for (const matrices::ButtonControl& other : matrices::kButtons)
                if (&other != &control && other.groupBox == control.groupBox)
                    QVERIFY2(!geometryOf(other).intersects(geometryOf(control)), qPrintable(name));
            // Measured in the button's own font. The width must stay strictly below the button's,
            // or the caption would be cut off.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(name));
            // Null for a button without a command, in which case the caption of the control table
            // is expected.
            const matrices::Command* command = matrices::commandOf(control);
            QCOMPARE(button->text(), matrices::qText(command ? command->caption : control.caption));
            QCOMPARE(button->toolTip(), matrices::qText(control.hint));
            if (!control.hint.empty())
                QCOMPARE(button->toolTipDuration(), 2500);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output has to follow the
// class it describes.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
