// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <memory>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

namespace {

const QChar kRightToLeftOverride(0x202E);
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);

QString conversionFailure(const QString& text)
{
    return "'" + text + "' n'est pas une valeur en virgule flottante correcte.";
}

// The message box's view of its text, and what the box looked like.
struct OpenBox {
    QString text;
    QString copied;
    QString shown;
    bool fitsTheScreen = false;
    bool everyLineFits = false;
    bool allLinesInView = false;
    bool scrolls = false;
    // The left edges of two characters of the first line as drawn.
    qreal firstX = 0;
    qreal secondX = 0;
};

// Runs the action; the first message box it opens is read, copied with
// Ctrl+C, measured and closed. The two characters found by `first` and
// `second` in the shown text give firstX and secondX.
OpenBox readBoxOpenedBy(const std::function<void()>& action, const QString& first = {}, const QString& second = {})
{
    OpenBox seen;
    bool done = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || done)
            return;
        done = true;
        seen.text = box->text();
        QApplication::clipboard()->clear();
        QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        seen.copied = QApplication::clipboard()->text();
        const QSize screen = box->screen()->availableGeometry().size();
        seen.fitsTheScreen = box->frameGeometry().width() <= screen.width()
                             && box->frameGeometry().height() <= screen.height();
        if (auto* view = box->findChild<QPlainTextEdit*>()) {
            seen.shown = view->toPlainText();
            const int viewWidth = view->viewport()->width();
            seen.everyLineFits = true;
            qreal height = 0;
            int blocks = 0;
            for (QTextBlock block = view->document()->begin(); block.isValid() && blocks < 50;
                 block = block.next(), ++blocks) {
                QTextLayout* layout = block.layout();
                if (layout->lineCount() == 0)
                    view->document()->documentLayout()->blockBoundingRect(block);
                for (int k = 0; k < layout->lineCount(); ++k) {
                    seen.everyLineFits &= layout->lineAt(k).naturalTextWidth() <= viewWidth;
                    height += layout->lineAt(k).height();
                }
            }
            seen.allLinesInView = view->document()->blockCount() <= 50 && height <= view->viewport()->height();
            seen.scrolls = view->verticalScrollBar()->maximum() > 0 && view->verticalScrollBar()->isVisible();
            QTextLayout* firstLine = view->document()->begin().layout();
            seen.firstX = firstLine->lineAt(0).cursorToX(seen.shown.indexOf(first));
            seen.secondX = firstLine->lineAt(0).cursorToX(seen.shown.indexOf(second));
        }
        box->buttons().first()->click();
    });
    poll.start();
    action();
    return seen;
}

}  // namespace

// What the error box shows of a failure that quotes a cell's text, however
// long it is or whatever marks it holds.
class ErrorBoxTest : public FormTest {
    Q_OBJECT

    matrices::TextField* cell(const char* name) const { return form_->findChild<matrices::TextField*>(name); }
    void clickSomme() { form_->findChild<QPushButton*>("Somme")->click(); }

private slots:

    // The whole message shows, wrapped inside a word where a word is wider
    // than the box, and Ctrl+C copies it exactly.
    void showsALongWordWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("130 letters") << QString(130, QLatin1Char('x'));
        QTest::newRow("130 digits and commas") << QString("1234567890,").repeated(12);
        QTest::newRow("short") << QStringLiteral("abc");
        QTest::newRow("words and a long one") << QString("un deux ") + QString(200, QLatin1Char('w')) + " trois";
    }

    void showsALongWordWhole()
    {
        QFETCH(QString, text);
        cell("a11")->setText(text);
        const OpenBox box = readBoxOpenedBy([&] { clickSomme(); });
        const QString message = conversionFailure(text);
        QCOMPARE(box.text, message);
        QVERIFY(box.copied == message);
        QCOMPARE(box.shown, "'" + (kFirstStrongIsolate + text + kPopDirectionalIsolate) + message.mid(text.size() + 1));
        QVERIFY(box.everyLineFits);
        QVERIFY(box.allLinesInView);
        QVERIFY(!box.scrolls);
        QVERIFY(box.fitsTheScreen);
        QCOMPARE(cell("a11")->text(), text);
    }

    // A text taller than the screen scrolls inside a box that fits on it.
    void aTextTallerThanTheScreenScrolls()
    {
        const QString text = QString("0123456789").repeated(5000);
        cell("b55")->setText(text);
        const OpenBox box = readBoxOpenedBy([&] { clickSomme(); });
        QCOMPARE(box.text, conversionFailure(text));
        QVERIFY(box.copied == conversionFailure(text));
        QVERIFY(box.everyLineFits);
        QVERIFY(box.scrolls);
        QVERIFY(box.fitsTheScreen);
        QString shownText = box.shown;
        shownText.remove(kFirstStrongIsolate).remove(kPopDirectionalIsolate).remove(QLatin1Char('\n'));
        QCOMPARE(shownText, conversionFailure(text));
    }

    // A right-to-left override typed into a cell stays inside the quoted
    // text, shown as a marker naming it: the sentence still reads left to
    // right, while the message itself, and what Ctrl+C copies, is unchanged.
    void aRightToLeftMarkStaysInsideTheQuote()
    {
        const QString text = kRightToLeftOverride + QStringLiteral("5,1");
        cell("a11")->setText(text);
        const OpenBox box = readBoxOpenedBy([&] { clickSomme(); }, "n'est", "correcte");
        const QString message = conversionFailure(text);
        QCOMPARE(box.text, message);
        QVERIFY(box.copied == message);
        QVERIFY(!box.copied.contains(kFirstStrongIsolate));
        QCOMPARE(box.shown, "'" + (kFirstStrongIsolate + QString::fromUtf8("‹U+202E›5,1") + kPopDirectionalIsolate)
                                + message.mid(text.size() + 1));
        QVERIFY2(box.firstX < box.secondX, qPrintable(QStringLiteral("%1 %2").arg(box.firstX).arg(box.secondX)));
    }

    // A byte order mark after a number is what stops its reading: the box
    // names it, and Ctrl+C copies the message with the mark itself.
    void anInvisibleCharacterIsNamed()
    {
        const QString text = QStringLiteral("1,5") + QChar(0xFEFF);
        cell("a11")->setText(text);
        const OpenBox box = readBoxOpenedBy([&] { clickSomme(); });
        QCOMPARE(box.text, conversionFailure(text));
        QVERIFY(box.copied == conversionFailure(text));
        QVERIFY(box.shown.contains(QString::fromUtf8("1,5‹U+FEFF›") + kPopDirectionalIsolate));
        QVERIFY(!box.shown.contains(QChar(0xFEFF)));
    }

    // A cell of a million characters is kept whole: the engine reads all of
    // it, and the box quotes and copies all of it.
    void aMillionCharacterCellIsKeptWhole()
    {
        const QString text = QString("abcdefghij").repeated(100000);
        cell("a23")->setText(text);
        QCOMPARE(cell("a23")->text(), text);
        const OpenBox box = readBoxOpenedBy([&] { clickSomme(); });
        QCOMPARE(box.text.size(), conversionFailure(text).size());
        QVERIFY(box.text == conversionFailure(text));
        QVERIFY(box.copied == conversionFailure(text));
        QVERIFY(box.scrolls);
        QVERIFY(box.fitsTheScreen);
        QVERIFY(cell("a23")->text() == text);

        // The window goes on: the same text moved by a command stays whole.
        QVERIFY(!closeBoxOpenedBy([&] { form_->findChild<QPushButton*>("CopierMN")->click(); }).shown);
        QVERIFY(cell("b23")->text() == text);
        QCOMPARE(cell("b23")->cursorPosition(), 0);
    }

    // The error box and the About box open with their OK button focused, and
    // a screen reader finds the whole message in them as a static text, as
    // it would a plain box's label. Space, Return and Escape close them.
    void aBoxOpensWithOkFocusedAndItsMessageReadable_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<int>("key");
        for (const bool errorBox : {true, false}) {
            const char* box = errorBox ? "error box" : "About box";
            QTest::addRow("%s, Space", box) << errorBox << int(Qt::Key_Space);
            QTest::addRow("%s, Return", box) << errorBox << int(Qt::Key_Return);
            QTest::addRow("%s, Escape", box) << errorBox << int(Qt::Key_Escape);
        }
    }

    void aBoxOpensWithOkFocusedAndItsMessageReadable()
    {
        QFETCH(bool, errorBox);
        QFETCH(int, key);
        cell("a11")->setText("abc");
        QWidget* focused = nullptr;
        QAbstractButton* ok = nullptr;
        QStringList staticTexts;
        QString message;
        bool opened = false;
        bool closedByTheKey = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The box is looked at once it is the active window, which is
            // when it gives the focus to one of its controls.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || opened || !box->isActiveWindow())
                return;
            opened = true;
            message = box->text();
            ok = box->button(QMessageBox::Ok);
            focused = QApplication::focusWidget();
            for (QWidget* child : box->findChildren<QWidget*>()) {
                QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(child);
                if (child->isVisible() && interface->role() == QAccessible::StaticText)
                    staticTexts << interface->text(QAccessible::Name);
            }
            QTest::keyClick(focused ? focused : box, static_cast<Qt::Key>(key));
            closedByTheKey = QApplication::activeModalWidget() != box;
            if (!closedByTheKey)
                box->reject();
        });
        poll.start();
        if (errorBox)
            clickSomme();
        else
            form_->findChild<QAction*>("proposde1")->trigger();

        QTRY_VERIFY(opened);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(closedByTheKey);
        QVERIFY(ok);
        QCOMPARE(focused, static_cast<QWidget*>(ok));
        QCOMPARE(staticTexts, QStringList{message});
        if (errorBox)
            QCOMPARE(message, conversionFailure("abc"));
        else
            QVERIFY(message.startsWith("Calculs matriciels sur des MATRICES 5x5"));
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
