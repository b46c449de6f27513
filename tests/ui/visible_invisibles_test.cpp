// SPDX-License-Identifier: GPL-3.0-or-later
// Characters that show as nothing in a quoted cell text are shown as markers
// naming them; nothing else of the box's text changes.
#include <string>

#include <QtTest>

#include "ui/window/visible_invisibles.h"

namespace {

// Checks withVisibleInvisibles on the message for a cell text that is not a number. The table
// pairs a raw text with the text expected in its place, and the test wraps both in the same
// message with conversionFailure before comparing, so a change outside the quoted text fails as
// well. The last test passes a message that quotes nothing.
std::string conversionFailure(const std::string& text)
{
    return "'" + text + "' n'est pas une valeur en virgule flottante correcte.";
}

}  // namespace

class VisibleInvisiblesTest : public QObject {
    Q_OBJECT

private slots:
    void quotedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("byte order mark after") << QString::fromUtf8("1,5\uFEFF") << QString::fromUtf8("1,5‹U+FEFF›");
        QTest::newRow("zero-width space inside") << QString::fromUtf8("1\u200B,5") << QString::fromUtf8("1‹U+200B›,5");
        QTest::newRow("bidirectional controls")
            << QString::fromUtf8("\u202E5,1\u202C\u200F\u2066") << QString::fromUtf8("‹U+202E›5,1‹U+202C›‹U+200F›‹U+2066›");
        QTest::newRow("soft hyphen and word joiner") << QString::fromUtf8("2\u00AD\u2060") << QString::fromUtf8("2‹U+00AD›‹U+2060›");
        QTest::newRow("line and paragraph separators")
            << QString::fromUtf8("3\u20284\u2029") << QString::fromUtf8("3‹U+2028›4‹U+2029›");
        // U+E0001 takes two UTF-16 units in a QString, yet must give one marker with five digits,
        // not one for each half.
        QTest::newRow("beyond the first plane") << QString::fromUtf8("7\U000E0001") << QString::fromUtf8("7‹U+E0001›");
        QTest::newRow("controls") << QString::fromUtf8("\t8\x7F") << QString::fromUtf8("‹U+0009›8‹U+007F›");
        QTest::newRow("a line feed stays") << QString::fromUtf8("1\n2") << QString::fromUtf8("1\n2");
        // A combining accent, a no-break space and a marker already typed as plain text must come
        // through untouched.
        QTest::newRow("visible marks stay")
            << QString::fromUtf8("e\u0301 x\u00A0y ‹U+FEFF›") << QString::fromUtf8("e\u0301 x\u00A0y ‹U+FEFF›");
        QTest::newRow("empty") << QString() << QString();
    }
    void quotedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(matrices::withVisibleInvisibles(conversionFailure(text.toStdString()))),
                 QString::fromStdString(conversionFailure(shown.toStdString())));
    }

    // A message that quotes no cell text is shown as it is.
    void otherMessagesStay()
    {
        // The zero-width space stands outside any quotes, so it must survive unmarked.
        const std::string message = "Le déterminant est nul\u200B.";
        QCOMPARE(matrices::withVisibleInvisibles(message), message);
    }
};

QTEST_MAIN(VisibleInvisiblesTest)
#include "visible_invisibles_test.moc"
