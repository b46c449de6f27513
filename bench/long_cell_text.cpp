// SPDX-License-Identifier: GPL-3.0-or-later
// The window with one very long cell text (10^3 to 10^7 characters), on Qt's
// offscreen platform: how long the error box quoting it takes to appear, and
// how long the window takes to answer an input, with that cell focused or
// not, and a cell whose text is one character with that many combining
// marks. Each input is timed until it has been handled and drawn.
//   build/bench/long_cell_text [--benchmark_filter=...]
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "ui/window/Unit1.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "ui/text_field/text_field.h"

namespace {

// A fresh window with the cell `name` holding `length` letters.
std::unique_ptr<matrices::TForm1> windowWithLongCell(int length, const char* name = "a11")
{
    auto form = std::make_unique<matrices::TForm1>(QStringLiteral("Matrices"));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was not shown");
    form->findChild<matrices::TextField*>(name)->setText(QString(length, QLatin1Char('a')));
    form->repaint();
    return form;
}

// Gives the field the focus and draws what that changed, so that a timed
// input pays only for itself.
void focusAndDraw(QWidget& window, QWidget* field)
{
    field->setFocus();
    window.repaint();
}

void BM_ErrorBoxAppears(benchmark::State& state)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)));
    auto* somme = form->findChild<QPushButton*>("Somme");
    for (auto _ : state) {
        focusAndDraw(*form, somme);
        QElapsedTimer clock;
        double seconds = 0;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            box->repaint();
            seconds = clock.nsecsElapsed() / 1e9;
            box->buttons().first()->click();
        });
        poll.start();
        clock.start();
        somme->click();
        state.SetIterationTime(seconds);
    }
}

// Shift+Right in the long cell, which holds the focus, selects one more
// character. The cell is one of grid R: in grids M and N the arrows move the
// focus between the cells.
void BM_KeyInLongCell(benchmark::State& state)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)), "R11");
    auto* cell = form->findChild<matrices::TextField*>("R11");
    focusAndDraw(*form, cell);
    cell->setCursorPosition(0);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(cell, Qt::Key_Right, Qt::ShiftModifier);
        cell->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    if (!cell->hasFocus() || cell->selectionLength() != state.iterations())
        state.SkipWithError("the key did not select in the cell");
}

// Keys that edit the focused long cell or move its caret far: a digit typed
// in the middle of the text, Backspace there, and End and Home, each with
// the cell drawn again.
void keysInLongCell(benchmark::State& state, Qt::Key key)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)));
    auto* cell = form->findChild<matrices::TextField*>("a11");
    focusAndDraw(*form, cell);
    cell->setCursorPosition(cell->text().size() / 2);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(cell, key);
        cell->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (key == Qt::Key_End || key == Qt::Key_Home)
            cell->setCursorPosition(cell->text().size() / 2);
    }
    if (!cell->hasFocus())
        state.SkipWithError("the cell lost the focus");
}

void BM_DigitTypedInLongCell(benchmark::State& state) { keysInLongCell(state, Qt::Key_1); }
void BM_BackspaceInLongCell(benchmark::State& state) { keysInLongCell(state, Qt::Key_Backspace); }
void BM_EndInLongCell(benchmark::State& state) { keysInLongCell(state, Qt::Key_End); }
void BM_HomeInLongCell(benchmark::State& state) { keysInLongCell(state, Qt::Key_Home); }

// Each blink of the focused cell's caret redraws the caret's place.
void caretBlinks(benchmark::State& state, matrices::TextField* cell)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        cell->repaint(cell->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-2, -2, 2, 2));
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

// A window whose a11 holds one character carrying as many combining marks as
// the length says (a single grapheme cluster), focused and drawn.
std::unique_ptr<matrices::TForm1> windowWithLongCluster(benchmark::State& state)
{
    auto form = windowWithLongCell(1);
    auto* cell = form->findChild<matrices::TextField*>("a11");
    cell->setText(QStringLiteral("1") + QString(static_cast<int>(state.range(0)), QChar(0x0301)));
    focusAndDraw(*form, cell);
    return form;
}

// A digit typed after the long cluster, with the cell drawn again; then the
// caret blinks over it.
void BM_DigitTypedAfterLongCluster(benchmark::State& state)
{
    const auto form = windowWithLongCluster(state);
    auto* cell = form->findChild<matrices::TextField*>("a11");
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(cell, Qt::Key_5);
        cell->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    if (cell->text().size() != state.range(0) + 1 + state.iterations())
        state.SkipWithError("the digits did not land after the cluster");
}

void BM_CaretBlinkAfterLongCluster(benchmark::State& state)
{
    const auto form = windowWithLongCluster(state);
    caretBlinks(state, form->findChild<matrices::TextField*>("a11"));
}

// The caret of the focused long cell blinks: each blink redraws the cell.
void BM_CaretBlinkInLongCell(benchmark::State& state)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)));
    auto* cell = form->findChild<matrices::TextField*>("a11");
    focusAndDraw(*form, cell);
    caretBlinks(state, cell);
}

// The focus leaves the long cell for the next one: both are drawn again.
void BM_FocusLeavesLongCell(benchmark::State& state)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)));
    auto* cell = form->findChild<matrices::TextField*>("a11");
    auto* next = form->findChild<matrices::TextField*>("a12");
    for (auto _ : state) {
        focusAndDraw(*form, cell);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(cell, Qt::Key_Tab);
        form->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (!next->hasFocus())
            state.SkipWithError("the focus did not move on");
    }
}

// The long text pasted over the short text of a cell.
void BM_LongTextPasted(benchmark::State& state)
{
    const auto form = windowWithLongCell(1);
    auto* cell = form->findChild<matrices::TextField*>("b11");
    QGuiApplication::clipboard()->setText(QString(static_cast<int>(state.range(0)), QLatin1Char('a')));
    for (auto _ : state) {
        cell->setText(QStringLiteral("0"));
        focusAndDraw(*form, cell);
        cell->selectAll();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        cell->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        if (cell->text().size() != state.range(0))
            state.SkipWithError("the text did not land whole");
    }
}

// A key typed into another cell while the long one is shown.
void BM_KeyBesideLongCell(benchmark::State& state)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)));
    auto* other = form->findChild<matrices::TextField*>("b11");
    focusAndDraw(*form, other);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(other, Qt::Key_1);
        other->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

// The whole window drawn again, as after a box over it closes.
void BM_WholeWindowRedrawn(benchmark::State& state)
{
    const auto form = windowWithLongCell(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        form->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

void lengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->RangeMultiplier(10)->Range(1'000, 10'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark->Iterations(3);
}

BENCHMARK(BM_ErrorBoxAppears)->Apply(lengths);
BENCHMARK(BM_KeyInLongCell)->Apply(lengths);
BENCHMARK(BM_DigitTypedInLongCell)->Apply(lengths);
BENCHMARK(BM_BackspaceInLongCell)->Apply(lengths);
BENCHMARK(BM_EndInLongCell)->Apply(lengths);
BENCHMARK(BM_HomeInLongCell)->Apply(lengths);
BENCHMARK(BM_CaretBlinkInLongCell)->Apply(lengths);
BENCHMARK(BM_FocusLeavesLongCell)->Apply(lengths);
BENCHMARK(BM_LongTextPasted)->Apply(lengths);
BENCHMARK(BM_KeyBesideLongCell)->Apply(lengths);
BENCHMARK(BM_WholeWindowRedrawn)->Apply(lengths);
BENCHMARK(BM_DigitTypedAfterLongCluster)->Apply(lengths);
BENCHMARK(BM_CaretBlinkAfterLongCluster)->Apply(lengths);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    matrices::establishFloatEnvironment();
    matrices::setSeparateurDecimal(U',');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
