// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

namespace {

// The notifications that appear, by their names, as assistive technologies
// are told of them.
QStringList appeared;

void recordAppearing(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* interface = event->accessibleInterface();
    if (interface && interface->role() == QAccessible::Notification)
        appeared << interface->text(QAccessible::Name);
}

}  // namespace

// A button's command has its sentence announced to screen readers, and the
// focus stays where it was.
class AnnouncementTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    QPushButton* button(const char* name) const { return form_->findChild<QPushButton*>(name); }
    matrices::TextField* field(const char* name) const { return form_->findChild<matrices::TextField*>(name); }

private slots:
    void initTestCase()
    {
        prepareApplication();
        QTRY_VERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(&recordAppearing);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
    void init()
    {
        form_ = std::make_unique<TForm1>(kTestTitle);
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        appeared.clear();
    }
    void cleanup() { form_.reset(); }

    // Each command that writes a sentence has it announced, the same one
    // again when it comes again, and the focus stays on its button.
    void aCommandsSentenceIsAnnounced_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Somme") << "Somme";
        QTest::newRow("M-Déterminant") << "M_DETERMINANT";
        QTest::newRow("M inversée") << "InverserM";
        QTest::newRow("Reset") << "Reset";
        QTest::newRow("Copier Mn,p dans Nn,p") << "CopierMN";
    }

    void aCommandsSentenceIsAnnounced()
    {
        QFETCH(QString, button);
        field("a11")->setText("2");
        QPushButton* pressed = form_->findChild<QPushButton*>(button);
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Space);
        QTest::keyClick(pressed, Qt::Key_Space);
        const QString sentence = field("Edit1")->text();
        QVERIFY(!sentence.isEmpty());
        QCOMPARE(appeared, QStringList({sentence, sentence}));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pressed));
    }

    // A grid's own reset writes no sentence, and none is announced; a failing
    // command has its error box, and no sentence either.
    void noSentenceNoAnnouncement()
    {
        button("M_Reset")->click();
        button("N_Reset")->click();
        QCOMPARE(appeared, QStringList());

        field("a11")->setText("abc");
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            QApplication::activeModalWidget()->close();
        });
        button("Somme")->click();
        QCOMPARE(appeared, QStringList());
    }
};

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
