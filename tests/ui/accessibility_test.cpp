// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QAccessible>
#include <QSet>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"
#include "ui/window/window_table_qt.h"

using matrices::TForm1;

namespace {

// Checks the names and descriptions that the main window's fields and buttons expose to assistive
// technology. The data functions pair an object name with the expected texts; the matching tests
// find the widget through control() and read it through accessible(). One test walks all the text
// fields instead of a sample, to prove their names unique. One form serves the whole case, so the
// tests must only read it, or a later one would see the change.
const QString kCellHint = QStringLiteral("Saisir ici le coefficient");

}  // namespace

// What a screen reader is told of each text field and button of the real
// window, read through Qt's accessibility interface.
class AccessibilityTest : public FormTest {
    Q_OBJECT

public:
    // The fixture builds the form once, in initTestCase(), and waits there until the shown window
    // is active.
    AccessibilityTest() : FormTest(Shown::Active, Lifetime::WholeCase) {}

private:

    // The lookup goes by object name through all descendants of the form. A missing name ends the
    // program here, since QVERIFY expands to a bare return and cannot stand in a function that
    // returns a value; callers can thus use the result unchecked.
    QWidget* control(const QString& name) const
    {
        auto* found = form_->findChild<QWidget*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    static QString accessible(QWidget* widget, QAccessible::Text text)
    {
        // Qt keeps the interface in its own cache, so it is not deleted here.
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
        if (!interface)
            qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
        return interface->text(text);
    }

private slots:

    void textFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("first cell of M") << "a11" << "a11, matrice M" << kCellHint;
        QTest::newRow("row 2, column 3 of M") << "a23" << "a23, matrice M" << kCellHint;
        QTest::newRow("last cell of M") << "a55" << "a55, matrice M" << kCellHint;
        QTest::newRow("first cell of N") << "b11" << "b11, matrice N" << kCellHint;
        QTest::newRow("row 4, column 2 of N") << "b42" << "b42, matrice N" << kCellHint;
        QTest::newRow("last cell of N") << "b55" << "b55, matrice N" << kCellHint;
        QTest::newRow("first result cell") << "R11" << QString::fromUtf8("R11, résultats") << "";
        QTest::newRow("result cell standing high") << "R32" << QString::fromUtf8("R32, résultats") << "";
        QTest::newRow("last result cell") << "R55" << QString::fromUtf8("R55, résultats") << "";
        QTest::newRow("message line") << "Edit1" << "ligne de message" << "";
    }

    void textFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* edit = control(field);
        QCOMPARE(accessible(edit, QAccessible::Name), name);
        QCOMPARE(accessible(edit, QAccessible::Description), description);
    }

    // Each of the 76 fields is told apart from every other by its name, and
    // exactly the 50 input cells carry a description.
    void everyTextFieldHasANameOfItsOwn()
    {
        const QList<matrices::TextField*> edits = form_->findChildren<matrices::TextField*>();
        QCOMPARE(edits.size(), matrices::kFieldCount);
        QSet<QString> names;
        int described = 0;
        for (matrices::TextField* edit : edits) {
            const QString name = accessible(edit, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(edit->objectName()));
            // Edit1 is the exception because its name is the plain phrase "ligne de message"; a
            // cell's begins with its object name, as in "a23, matrice M".
            QVERIFY2(name.startsWith(edit->objectName()) || edit->objectName() == "Edit1", qPrintable(name));
            names.insert(name);
            if (!accessible(edit, QAccessible::Description).isEmpty())
                ++described;
        }
        // A set drops repeats: if two fields shared a name, it would hold 75 entries rather than
        // 76.
        QCOMPARE(names.size(), matrices::kFieldCount);
        QCOMPARE(described, 50);
    }

    // Every button of the window's control table: its caption as its name,
    // its hint, if it has one, as its description.
    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        for (const matrices::ButtonControl& control : matrices::kButtons) {
            // Inside this loop control is the table entry and hides the member function of that
            // name.
            const QString button = matrices::qText(control.name);
            QTest::newRow(qPrintable(button)) << button << matrices::qText(matrices::captionOf(control))
                                              << matrices::qText(control.hint);
        }
    }

    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* widget = control(button);
        QCOMPARE(accessible(widget, QAccessible::Name), name);
        QCOMPARE(accessible(widget, QAccessible::Description), description);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
