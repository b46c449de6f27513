// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet kept in the state folder for an abnormal end: written after
// a change, offered back at the next start, removed by a normal end, and
// nothing else changed when the folder cannot be written.
#include <sys/stat.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "engine/history/saved_worksheet.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

namespace {

// What the start-up offer showed, answered with `answer`.
SeenBox answerBoxOpenedBy(QMessageBox::StandardButton answer, const std::function<void()>& action)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        box->button(answer)->click();
    });
    poll.start();
    action();
    return seen;
}

int mode(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

}  // namespace

class WorksheetRecoveryTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString folder_;
    std::unique_ptr<TForm1> form_;

    QString kept() const { return folder_ + QStringLiteral("/worksheet"); }

    // A window started as the program starts it; gives the offer it showed,
    // answered with `answer`.
    SeenBox start(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        form_ = std::make_unique<TForm1>(kTestTitle);
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            qFatal("window not shown");
        return answerBoxOpenedBy(answer, [&] { form_->keepForRecovery(folder_); });
    }

    // The texts the kept file holds; empty when there is none.
    QStringList keptTexts() const
    {
        QFile file(kept());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray saved = file.readAll();
        const auto state = matrices::readSavedWorksheet(std::string_view(saved.constData(), saved.size()));
        if (!state)
            return {QStringLiteral("unreadable")};
        QStringList texts;
        for (const auto& text : state->texts)
            texts << QString::fromStdString(*text);
        return texts;
    }

    void type(const char* name, const QString& text) { form_->findChild<matrices::TextField*>(name)->setText(text); }
    void click(const char* name)
    {
        closeBoxOpenedBy([&] { form_->findChild<QPushButton*>(name)->click(); });
    }

private slots:
    void initTestCase() { prepareApplication(); }
    void init() { folder_ = home_.path() + QStringLiteral("/state/matrices"); }
    void cleanup()
    {
        form_.reset();
        QDir(home_.path()).removeRecursively();
        QDir().mkpath(home_.path());
    }

    // A first start offers nothing; a change is written within a second, to
    // a file of the user's alone in a folder of the user's alone.
    void aChangeIsKept()
    {
        QVERIFY(!start().shown);
        type("a11", QStringLiteral("2,5"));
        QTRY_COMPARE_WITH_TIMEOUT(keptTexts(), fieldTexts(*form_), 3000);
        QCOMPARE(mode(folder_), 0700);
        QCOMPARE(mode(kept()), 0600);
        QVERIFY(!QFile::exists(kept() + QStringLiteral(".new")));
    }

    // After an end that did not close the window, the next start offers the
    // worksheet back: yes brings back every text, no starts afresh and
    // forgets it.
    void anAbnormalEndIsOfferedBack_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void anAbnormalEndIsOfferedBack()
    {
        QFETCH(bool, accepted);
        start();
        type("a11", QStringLiteral("1,5"));
        type("b55", QString::fromUtf8("−7 et du texte\nsur deux lignes"));
        click("Somme");
        type("a23", QStringLiteral("3"));
        const QStringList left = fieldTexts(*form_);
        QTRY_COMPARE_WITH_TIMEOUT(keptTexts(), left, 3000);
        form_.reset();

        const SeenBox offer = start(accepted ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(offer.shown);
        QCOMPARE(offer.title, kTestTitle);
        QCOMPARE(offer.icon, QMessageBox::Question);
        QCOMPARE(offer.text, QString::fromUtf8("Le programme ne s'est pas terminé normalement la dernière fois.\n"
                                               "Reprendre la feuille de calcul telle qu'elle était alors ?"));
        QCOMPARE(offer.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
        if (accepted) {
            QCOMPARE(fieldTexts(*form_), left);
        } else {
            TForm1 fresh(kTestTitle);
            QCOMPARE(fieldTexts(*form_), fieldTexts(fresh));
            QVERIFY(keptTexts() != left);
        }
        QTRY_COMPARE_WITH_TIMEOUT(keptTexts(), fieldTexts(*form_), 3000);
    }

    // Closing the window removes the file: the next start is a normal one.
    void aNormalEndRemovesIt()
    {
        start();
        type("a11", QStringLiteral("4"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept()), 3000);
        form_->close();
        QVERIFY(!QFile::exists(kept()));
        form_.reset();
        QVERIFY(!start().shown);
    }

    // A second window, while the first keeps the file, neither offers nor
    // writes it.
    void oneWindowKeepsTheFile()
    {
        start();
        type("a11", QStringLiteral("8"));
        QTRY_VERIFY_WITH_TIMEOUT(!keptTexts().isEmpty(), 3000);
        const QStringList first = keptTexts();
        TForm1 second(kTestTitle);
        second.show();
        QVERIFY(!answerBoxOpenedBy(QMessageBox::Yes, [&] { second.keepForRecovery(folder_); }).shown);
        second.findChild<matrices::TextField*>("a12")->setText(QStringLiteral("9"));
        QTest::qWait(1500);
        QCOMPARE(keptTexts(), first);
    }

    // A state folder that cannot be made changes nothing else.
    void anUnwritableFolderChangesNothingElse()
    {
        QFile blocker(home_.path() + QStringLiteral("/state"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!start().shown);
        type("a11", QStringLiteral("2"));
        type("b11", QStringLiteral("3"));
        click("Somme");
        QCOMPARE(form_->findChild<matrices::TextField*>("R11")->text(), QStringLiteral("5"));
        form_->close();
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }
};

QTEST_MAIN(WorksheetRecoveryTest)
#include "worksheet_recovery_test.moc"
