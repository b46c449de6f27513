// SPDX-License-Identifier: GPL-3.0-or-later
// The window's "M inversée" handler as a click runs it, on Qt's offscreen
// platform: the step recorded for undo, one reading of the 50 text fields,
// the three stages' writes to grid R and the message line, of which each
// field shows the last. Between clicks, outside the measured time, the window
// repaints and grid R is emptied, so that every click writes the inverse
// anew.
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "ui/window/Unit1.h"
#include "engine/worksheet/cells.h"
#include "ui/text_field/text_field.h"

namespace {

// The grids of the engine's command benchmarks.
const char* const kGridM[25] = {
    "4,25",  "-1,5",    "2",      "0,125", "-7,75",  //
    "-7",    "4,5E1",   "-8,3",   "-8",    "6,0625", //
    "-5,5",  "7",       "-7,125", "-6",    "-1,01",  //
    "8,875", "4",       "8",      "-4,4",  "8,5",    //
    "-1",    "-7,3125", "-7",     "8,25",  "-4E-1",
};
const char* const kGridN[25] = {
    "1,5",  "2,25",   "-3",     "0,5",    "12",     //
    "0,75", "-1",     "6,125",  "2",      "-2,5",   //
    "3",    "4,5",    "-0,875", "1",      "7",      //
    "-2",   "1,0625", "5",      "-3,375", "0,25",   //
    "9",    "-4",     "2,5",    "6",      "-1,125",
};

matrices::TextField* field(QWidget& form, int index)
{
    return form.findChild<matrices::TextField*>(QString::fromStdString(matrices::fieldName(index)));
}

void BM_WindowInverserM(benchmark::State& state)
{
    matrices::TForm1 form(QStringLiteral("Matrices"));
    for (int k = 0; k < 25; ++k) {
        field(form, matrices::cellIndex(matrices::Grid::M, 1, 1) + k)->setText(QString::fromUtf8(kGridM[k]));
        field(form, matrices::cellIndex(matrices::Grid::N, 1, 1) + k)->setText(QString::fromUtf8(kGridN[k]));
    }
    form.show();
    QApplication::processEvents();
    QPushButton* button = form.findChild<QPushButton*>(QStringLiteral("InverserM"));
    for (auto _ : state) {
        button->click();
        state.PauseTiming();
        QApplication::processEvents();
        for (int k = 0; k < 25; ++k)
            field(form, matrices::cellIndex(matrices::Grid::R, 1, 1) + k)->setText(QString());
        state.ResumeTiming();
    }
    if (field(form, matrices::kEdit1)->text() != QStringLiteral("Le déterminant |M| de Mn,p a pour valeur : 261040,759557556"))
        state.SkipWithError("the inverse did not complete");
}

BENCHMARK(BM_WindowInverserM)->Unit(benchmark::kMicrosecond);

}  // namespace
