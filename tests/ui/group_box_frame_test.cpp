// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/window/group_box_frame.h"

// The group boxes are drawn without loading the Fusion style's picture, and
// look exactly as Fusion draws them with it.
class GroupBoxFrameTest : public QObject {
    Q_OBJECT

private slots:
    // This runs once, before either test, so the set-up is in place when the window is made.
    void initTestCase() { prepareApplication(); }

    void pictureIsTheStylesOwn()
    {
        const QImage shipped(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        QVERIFY(!shipped.isNull());
        // Images of different formats don't compare as equal, so the style's picture is first
        // converted to ARGB32.
        QCOMPARE(matrices::groupBoxFramePicture(), shipped.convertToFormat(QImage::Format_ARGB32));
    }

    void windowsGroupBoxesLookAsFusionDrawsThem()
    {
        matrices::TForm1 form(QStringLiteral("Matrices"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A widget doesn't take ownership of a style set on it, so the pointer keeps it alive
        // through the loop.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
            auto* box = form.findChild<QGroupBox*>(QString::fromLatin1(name));
            QVERIFY(box);
            const QImage ours = box->grab().toImage();
            box->setStyle(fusion.get());
            const QImage fusions = box->grab().toImage();
            // The null style puts the box back on the application's style, so no box still refers
            // to the Fusion object when that is destroyed, which happens before the window goes.
            box->setStyle(nullptr);
            QVERIFY2(ours == fusions, name);
        }
    }
};

QTEST_MAIN(GroupBoxFrameTest)
#include "group_box_frame_test.moc"
