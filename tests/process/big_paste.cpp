// SPDX-License-Identifier: GPL-3.0-or-later
// 100 MB of lines pasted into a cell of the real window: the box says the
// block does not fit, and no cell changes. big_paste.sh runs it with its
// address space limited, so that a reading that keeps what it reads ends
// the program.
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

class BigPasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void aHundredMegabytesOfLinesAreRefused()
    {
        auto form = std::make_unique<matrices::TForm1>(kTestTitle);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const QStringList before = fieldTexts(*form);
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n").repeated(50'000'000));
        matrices::TextField* a11 = field(*form, 0);
        a11->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), a11);
        const SeenBox box =
            closeBoxOpenedBy([&] { QTest::keyClick(form->windowHandle(), Qt::Key_V, Qt::ControlModifier); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString::fromUtf8("Le bloc collé (50000000 lignes, 1 colonne) ne tient pas dans la "
                                             "matrice à partir de a11."));
        QCOMPARE(fieldTexts(*form), before);
    }
};

QTEST_MAIN(BigPasteTest)
#include "big_paste.moc"
