// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own paths, on Qt's offscreen platform: Ctrl+V of a whole 5x5
// spreadsheet block into a11 (the clipboard's text read, the block read,
// the step recorded, 25 fields written), and Ctrl+Shift+C of grid R (the
// texts read, text and HTML table put on the clipboard).
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include "ui/window/Unit1.h"
#include "engine/numbers/decimal_separator.h"
#include "ui/text_field/text_field.h"

using matrices::TForm1;

namespace {

TForm1* form = nullptr;

matrices::TextField* cell(const char* name) { return form->findChild<matrices::TextField*>(QString::fromLatin1(name)); }

void sendKey(matrices::TextField* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

QString spreadsheetBlock()
{
    QString text;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            text += QStringLiteral("-%1%2,0625E-3").arg(i).arg(j) + (j < 5 ? QChar('\t') : QChar('\n'));
    return text;
}

void BM_WindowPasteBlock(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(spreadsheetBlock());
    matrices::TextField* a11 = cell("a11");
    for (auto _ : state)
        sendKey(a11, Qt::Key_V, Qt::ControlModifier);
    if (cell("a55")->text() != QStringLiteral("-55,0625E-3"))
        state.SkipWithError("the block did not land");
}

void BM_WindowCopyGrid(benchmark::State& state)
{
    matrices::TextField* r11 = cell("R11");
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            cell(QStringLiteral("R%1%2").arg(i).arg(j).toLatin1().constData())
                ->setText(QStringLiteral("0,333333333333333E-%1%2").arg(i).arg(j));
    for (auto _ : state)
        sendKey(r11, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    if (!QGuiApplication::clipboard()->text().startsWith(QStringLiteral("0,333333333333333E-11\t")))
        state.SkipWithError("the grid was not copied");
}

BENCHMARK(BM_WindowPasteBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowCopyGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    matrices::setSeparateurDecimal(U',');
    TForm1 window(QStringLiteral("Matrices"));
    window.show();
    form = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
