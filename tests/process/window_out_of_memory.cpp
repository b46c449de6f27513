// SPDX-License-Identifier: GPL-3.0-or-later
// The real window under an address-space limit (run by
// window_out_of_memory.sh under prlimit): with the memory all but used up,
// each way a user can make the window allocate in answer to input shows the
// out-of-memory box and leaves every text as it was; with the memory given
// back, the same input works.

#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/program/out_of_memory.h"
#include "ui/text_field/text_field.h"

namespace {

// Takes the whole address space the limit leaves, in blocks of a mebibyte,
// then gives back `spare` of them, so that small allocations still succeed
// and a large one fails, as when memory has nearly run out.
class Ballast {
public:
    explicit Ballast(std::size_t spare)
    {
        blocks_.reserve(1 << 16);
        while (blocks_.size() < blocks_.capacity())
            if (void* block = std::malloc(kBlock))
                blocks_.push_back(block);
            else
                break;
        for (std::size_t k = 0; k < spare && !blocks_.empty(); ++k) {
            std::free(blocks_.back());
            blocks_.pop_back();
        }
    }
    ~Ballast()
    {
        for (void* block : blocks_)
            std::free(block);
    }
    Ballast(const Ballast&) = delete;
    Ballast& operator=(const Ballast&) = delete;

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::vector<void*> blocks_;
};

constexpr std::size_t kSpareMebibytes = 40;
const QString kOutOfMemoryText = QString::fromUtf8("Mémoire insuffisante pour mener la commande à son terme.");

}  // namespace

class WindowOutOfMemory : public QObject {
    Q_OBJECT

    std::unique_ptr<matrices::TForm1> form_;
    // Larger than what the spare memory can hold, even once.
    const QString longText_ = QString(50'000'000, QLatin1Char('7'));

    matrices::TextField* cell(const char* name) const { return form_->findChild<matrices::TextField*>(name); }

    // Runs the input with the memory all but used up: the out-of-memory box
    // shows and no text changes.
    void expectRefused(const std::function<void()>& input)
    {
        const QStringList before = fieldTexts(*form_);
        SeenBox box;
        {
            const Ballast ballast(kSpareMebibytes);
            box = closeBoxOpenedBy(input);
        }
        QVERIFY(box.shown);
        QCOMPARE(box.text, kOutOfMemoryText);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(fieldTexts(*form_) == before);
    }

    void dropOn(matrices::TextField* target)
    {
        QMimeData data;
        data.setText(longText_);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    // Chooses "Coller" in the field's editing menu from the keyboard.
    void pasteFromMenu(matrices::TextField* target)
    {
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || QGuiApplication::focusWindow() != menu->windowHandle())
                return;
            poll.stop();
            for (QAction* item : menu->actions())
                if (item->objectName() == QLatin1String("edit-paste"))
                    menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        poll.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                                target->mapToGlobal(target->rect().center()));
        QApplication::sendEvent(target, &event);
        QVERIFY(QTest::qWaitFor([&] { return !poll.isActive() && !QApplication::activePopupWidget(); }));
    }

private slots:
    void initTestCase()
    {
        rlimit limit{};
        if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
            QFAIL("to be run under an address-space limit");
        prepareApplication();
    }
    void init()
    {
        form_ = std::make_unique<matrices::TForm1>(kTestTitle);
        static_cast<matrices::MatricesApplication*>(qApp)->setOutOfMemoryHandler([this] { form_->showOutOfMemory(); });
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        cell("a21")->setText(QStringLiteral("2,5"));
        cell("b33")->setText(QStringLiteral("-1"));
    }
    void cleanup()
    {
        static_cast<matrices::MatricesApplication*>(qApp)->setOutOfMemoryHandler({});
        form_.reset();
        QGuiApplication::clipboard()->clear();
    }

    // Ctrl+V in a cell of grid M (read as a block first), in grid R (the
    // field's own paste), the editing menu's "Coller" in both, a drop.
    void pastesAndDrops_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("way");
        for (const char* name : {"a11", "R11", "Edit1"}) {
            QTest::addRow("Ctrl+V in %s", name) << QString::fromLatin1(name) << 0;
            QTest::addRow("menu in %s", name) << QString::fromLatin1(name) << 1;
            QTest::addRow("drop on %s", name) << QString::fromLatin1(name) << 2;
        }
    }
    void pastesAndDrops()
    {
        QFETCH(QString, name);
        QFETCH(int, way);
        auto* target = form_->findChild<matrices::TextField*>(name);
        QGuiApplication::clipboard()->setText(longText_);
        target->setFocus();
        const std::function<void()> inputs[] = {
            [&] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); },
            [&] { pasteFromMenu(target); },
            [&] { dropOn(target); },
        };
        expectRefused(inputs[way]);
        target->setText(QString());
        target->setFocus();
        QVERIFY(!closeBoxOpenedBy(inputs[way]).shown);
        QCOMPARE(target->text().size(), longText_.size());
    }

    // A field's own redo of a paste too long for the memory left: the text
    // and the field's steps stay as they were, and the redo works once the
    // memory is back.
    void redoInAField()
    {
        auto* target = cell("R11");
        target->setText(QStringLiteral("1"));
        target->setFocus();
        QGuiApplication::clipboard()->setText(longText_);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(target->text(), QStringLiteral("1"));

        const auto redo = [&] { QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); };
        expectRefused(redo);
        QVERIFY(target->isRedoAvailable());
        QVERIFY(!closeBoxOpenedBy(redo).shown);
        QCOMPARE(target->text().size(), longText_.size() + 1);
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(target->text(), QStringLiteral("1"));
    }

    // Ctrl+Z and Ctrl+Y on a button take back and again a command run with
    // a long text.
    void undoAndRedoOnAButton()
    {
        auto* button = form_->findChild<QPushButton*>("Somme");
        const auto onButton = [&](Qt::Key key) {
            return [&, key] { QTest::keyClick(button, key, Qt::ControlModifier); };
        };
        cell("a11")->setText(longText_);
        button->setFocus(Qt::TabFocusReason);
        closeBoxOpenedBy([&] { QTest::keyClick(button, Qt::Key_Space); });
        cell("a11")->setText(QStringLiteral("1"));

        expectRefused(onButton(Qt::Key_Z));
        QVERIFY(!closeBoxOpenedBy(onButton(Qt::Key_Z)).shown);
        QCOMPARE(cell("a11")->text(), longText_);

        expectRefused(onButton(Qt::Key_Y));
        QVERIFY(!closeBoxOpenedBy(onButton(Qt::Key_Y)).shown);
        QCOMPARE(cell("a11")->text(), QStringLiteral("1"));
    }

    // Ctrl+Shift+C copies a whole grid.
    void gridCopy()
    {
        cell("a11")->setText(longText_);
        expectRefused([&] { QTest::keyClick(cell("a12"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); });
        QVERIFY(!closeBoxOpenedBy([&] {
                     QTest::keyClick(cell("a12"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                 }).shown);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(longText_));
    }
};

int main(int argc, char* argv[])
{
    matrices::MatricesApplication application(argc, argv);
    WindowOutOfMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_out_of_memory.moc"
