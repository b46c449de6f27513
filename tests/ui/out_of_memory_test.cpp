// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <memory>
#include <new>

#include <QPushButton>
#include <QtTest>

#include "ui/window/Unit1.h"
#include "form_fixture.h"
#include "ui/text_field/text_field.h"

// This program's allocations through operator new fail, while `failFrom` is
// not zero, for every block of at least that many bytes, as they would once
// memory runs out.
namespace {
std::size_t failFrom = 0;
}

void* operator new(std::size_t size)
{
    if (failFrom != 0 && size >= failFrom)
        throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

using matrices::TForm1;

// Memory that runs out during a command is reported in a French error box,
// and the window goes on.
class OutOfMemoryTest : public FormTest {
    Q_OBJECT

    matrices::TextField* cell(const char* name) const { return form_->findChild<matrices::TextField*>(name); }
    QPushButton* button(const char* name) const { return form_->findChild<QPushButton*>(name); }

private slots:
    void cleanup()
    {
        failFrom = 0;
        FormTest::cleanup();
    }

    // The command's reading of a cell of ten million characters cannot get
    // the memory it needs.
    void aCommandThatRunsOutShowsTheOutOfMemoryBox()
    {
        const QString text(10'000'000, QLatin1Char('a'));
        cell("a11")->setText(text);
        const QStringList before = fieldTexts(*form_);

        failFrom = 1'000'000;
        const SeenBox box = closeBoxOpenedBy([&] { button("Somme")->click(); });
        failFrom = 0;
        QVERIFY(box.shown);
        QCOMPARE(box.title, kTestTitle);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QString::fromUtf8("Mémoire insuffisante pour mener la commande à son terme."));
        QVERIFY(fieldTexts(*form_) == before);

        cell("a11")->setText("2,5");
        QVERIFY(!closeBoxOpenedBy([&] { button("Somme")->click(); }).shown);
        QCOMPARE(cell("R11")->text(), QStringLiteral("2,5"));
    }
};

QTEST_MAIN(OutOfMemoryTest)
#include "out_of_memory_test.moc"
