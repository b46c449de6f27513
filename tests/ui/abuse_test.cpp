// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a few thousand random actions, from a fixed seed: clicks
// on every button of the window's control table, keys (navigation, editing, function keys, printable
// characters, with any modifiers) and typed or pasted texts in random fields,
// mouse clicks into fields, the context menu and the About box. A timer closes
// every box and menu that opens.
//
// Each click on a button must leave the 76 texts, and show the failure, that
// the engine's command gives on a plain store holding the texts the window
// held just before; Fin must close the window, which then comes back. At the
// end the window still computes a known sum, and Fin ends the event loop.

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "engine/worksheet/commands.h"
#include "form_fixture.h"
#include "engine/worksheet/run_command.h"
#include "ui/text_field/text_field.h"
#include "ui/window/window_table_qt.h"
#include "engine/worksheet/worksheet.h"

using matrices::TForm1;

namespace {

constexpr int kActions = 4000;
constexpr unsigned kSeed = 20240;

const std::array<Qt::Key, 26> kKeys{
    Qt::Key_Return, Qt::Key_Enter,    Qt::Key_PageDown,  Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left,
    Qt::Key_Down,   Qt::Key_Up,       Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Home, Qt::Key_End,
    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape,   Qt::Key_Insert, Qt::Key_F1,    Qt::Key_F2,
    Qt::Key_F4,     Qt::Key_F10,      Qt::Key_Space,     Qt::Key_Menu,   Qt::Key_A,     Qt::Key_Z,
    Qt::Key_V,      Qt::Key_X};

const std::array<Qt::KeyboardModifiers, 5> kModifiers{Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                      Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};

const std::array<const char*, 24> kTexts{
    "1",    "-2,5",  "0,001", "1E308", "1E400",  "-1E-400", "2E4932", "1E16", "9,3E15", "abc", "",   "   ",
    " 7 ",  "1.5",   "1,2,3", "E5",    "- 5",    "<b>x</b>", "é€",    "1E5000", ",",   "-,",  "1e-320", "%s%n"};

// Closes whatever modal box or popup menu is open, and keeps the texts of
// the message boxes it closed.
class BoxCloser {
public:
    BoxCloser()
    {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeOpenBox(); });
        timer_.start();
    }

    // The texts of the message boxes closed since the last call.
    QStringList takeClosedBoxes()
    {
        QStringList texts;
        texts.swap(closed_);
        return texts;
    }

    int otherWindowsClosed() const { return otherWindows_; }

private:
    void closeOpenBox()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            closed_.append(box->text());
            box->buttons().first()->click();
        } else {
            ++otherWindows_;
            modal->close();
        }
    }

    QTimer timer_;
    QStringList closed_;
    int otherWindows_ = 0;
};

// What a command of the engine does to the given texts: the texts it leaves
// and the error box's text, if it fails.
struct Outcome {
    QStringList texts;
    std::optional<QString> boxText;
};

Outcome engineOutcome(const QStringList& texts, const matrices::Command& button)
{
    matrices::TextStore store;
    for (int k = 0; k < matrices::kFieldCount; ++k)
        store.setText(k, texts[k].toStdString());
    matrices::Worksheet worksheet(store);
    Outcome outcome;
    if (const auto boxText = matrices::runCommand(worksheet, button))
        outcome.boxText = QString::fromStdString(*boxText);
    for (int k = 0; k < matrices::kFieldCount; ++k)
        outcome.texts.append(QString::fromStdString(std::string(store.text(k))));
    return outcome;
}

}  // namespace

class AbuseTest : public FormTest {
    Q_OBJECT

public:
    AbuseTest() : FormTest(Shown::Active, Lifetime::WholeCase) {}

private:
    std::array<matrices::TextField*, matrices::kFieldCount> fields_{};
    std::vector<QPushButton*> buttons_;
    std::mt19937 random_{kSeed};
    int clicks_ = 0;
    int failuresShown_ = 0;
    int windowsClosed_ = 0;
    int hugeTexts_ = 0;
    matrices::TextField* hugeField_ = nullptr;
    int hugeActionsLeft_ = 0;

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    void showActive()
    {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    matrices::TextField* randomField() { return fields_[below(matrices::kFieldCount)]; }

    // A click on a button must do what the engine's command does; Fin,
    // which has no command, closes the window.
    void clickButton(BoxCloser& closer, int index)
    {
        QPushButton* button = buttons_[index];
        const matrices::Command* command = matrices::commandOf(matrices::kButtons[index]);
        ++clicks_;
        if (!command) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY2(!form_->isVisible(), "Fin closes the window");
            ++windowsClosed_;
            showActive();
            return;
        }
        const QStringList before = fieldTexts(*form_);
        const Outcome expected = engineOutcome(before, *command);
        closer.takeClosedBoxes();
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const QStringList boxes = closer.takeClosedBoxes();

        QCOMPARE(fieldTexts(*form_), expected.texts);
        if (expected.boxText) {
            QCOMPARE(boxes, QStringList{*expected.boxText});
            ++failuresShown_;
        } else {
            QCOMPARE(boxes, QStringList{});
        }
    }

    void pressKey()
    {
        matrices::TextField* target = randomField();
        target->setFocus(Qt::OtherFocusReason);
        const Qt::Key key = kKeys[below(kKeys.size())];
        QTest::keyClick(target, key, kModifiers[below(kModifiers.size())]);
    }

    void typeText()
    {
        matrices::TextField* target = randomField();
        target->setFocus(Qt::OtherFocusReason);
        if (below(2) == 0)
            target->selectAll();
        // QTest maps only ASCII characters to keys; the others come as text.
        for (QChar character : QString::fromUtf8(kTexts[below(kTexts.size())])) {
            if (character.unicode() < 128)
                QTest::keyClick(target, static_cast<char>(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }

    void setLongText()
    {
        if (below(20) == 0) {
            setHugeText();
            return;
        }
        QString text;
        for (int length = below(300); length > 0; --length)
            text.append(QChar(u"0123456789,.Ee+- x"[below(18)]));
        randomField()->setText(text);
    }

    // Now and then a field receives a text of 10^4 to 10^6 characters, as a
    // paste of a whole file gives, and keeps it for a few actions: every
    // field draws the whole of its text, so a longer stay would only slow
    // the run down.
    void setHugeText()
    {
        int length = 10'000;
        for (int tens = below(3); tens > 0; --tens)
            length *= 10;
        QString text(length + below(length), QLatin1Char(below(2) == 0 ? '7' : 'x'));
        text[below(text.size())] = QChar(u"0123456789,.Ee+- x"[below(18)]);
        hugeField_ = randomField();
        hugeField_->setText(text);
        hugeActionsLeft_ = 5;
        ++hugeTexts_;
    }

    void endHugeTextInTime()
    {
        if (hugeField_ && --hugeActionsLeft_ == 0) {
            hugeField_->setText(QStringLiteral("1"));
            hugeField_ = nullptr;
        }
    }

    void clickIntoField()
    {
        matrices::TextField* target = randomField();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(below(target->width()), 5));
    }

    // The About box opens once the choice has been handled.
    void chooseAbout(BoxCloser& closer)
    {
        closer.takeClosedBoxes();
        form_->findChild<QAction*>("proposde1")->trigger();
        QStringList boxes;
        QTRY_VERIFY(!(boxes += closer.takeClosedBoxes()).isEmpty());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().startsWith("Calculs matriciels sur des MATRICES 5x5"));
    }

    void openContextMenu()
    {
        QWidget* target = below(2) == 0 ? static_cast<QWidget*>(form_.get()) : randomField();
        const QPoint centre = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, target->mapToGlobal(centre));
        QApplication::sendEvent(target, &event);
    }

private slots:
    void initTestCase()
    {
        FormTest::initTestCase();
        if (QTest::currentTestFailed())
            return;
        for (int k = 0; k < matrices::kFieldCount; ++k)
            fields_[k] = field(*form_, k);
        for (const matrices::ButtonControl& control : matrices::kButtons) {
            buttons_.push_back(form_->findChild<QPushButton*>(matrices::qText(control.name)));
            QVERIFY(buttons_.back());
        }
    }


    void survivesRandomActionsAndStillWorks()
    {
        BoxCloser closer;
        for (int action = 0; action < kActions; ++action) {
            const int kind = below(100);
            if (kind < 35)
                clickButton(closer, below(buttons_.size()));
            else if (kind < 65)
                pressKey();
            else if (kind < 85)
                typeText();
            else if (kind < 90)
                setLongText();
            else if (kind < 96)
                clickIntoField();
            else if (kind < 98)
                openContextMenu();
            else
                chooseAbout(closer);
            endHugeTextInTime();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at action %1").arg(action)));
            if (!form_->isVisible())
                showActive();
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(closer.otherWindowsClosed(), 0);
        QVERIFY2(failuresShown_ > 0, "the actions made commands fail");
        QVERIFY2(hugeTexts_ > 0, "the actions set texts of 10^4 to 10^6 characters");
        qInfo("%d actions: %d button clicks, %d failures shown, window closed by Fin %d times, %d huge texts set",
              kActions, clicks_, failuresShown_, windowsClosed_, hugeTexts_);

        // Still working: a known sum after a full reset.
        QTest::mouseClick(form_->findChild<QPushButton*>("Reset"), Qt::LeftButton);
        fields_[matrices::cellIndex(matrices::Grid::M, 2, 3)]->setText("2,5");
        fields_[matrices::cellIndex(matrices::Grid::N, 2, 3)]->setText("-4");
        QTest::mouseClick(form_->findChild<QPushButton*>("Somme"), Qt::LeftButton);
        QCOMPARE(fields_[matrices::cellIndex(matrices::Grid::R, 2, 3)]->text(), QStringLiteral("-1,5"));
        QCOMPARE(fields_[matrices::cellIndex(matrices::Grid::R, 1, 1)]->text(), QStringLiteral("0"));
        QCOMPARE(fields_[matrices::kEdit1]->text(),
                 QString::fromUtf8("La somme des matrices Mn,p & Nn,p est telle que ="));
        QVERIFY(closer.takeClosedBoxes().isEmpty());

        // Fin ends the event loop.
        QTimer::singleShot(0, form_->findChild<QPushButton*>("Fin"), [this] {
            QTest::mouseClick(form_->findChild<QPushButton*>("Fin"), Qt::LeftButton);
        });
        QCOMPARE(runEventLoop(), 0);
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(AbuseTest)
#include "abuse_test.moc"
