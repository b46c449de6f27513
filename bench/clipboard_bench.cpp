// SPDX-License-Identifier: GPL-3.0-or-later
// A whole 5x5 block pasted (read from the clipboard's text and written into
// grid M) and a whole grid copied, in each form, on a plain store of texts.
#include <string>

#include <benchmark/benchmark.h>

#include "block_paste.h"
#include "cells.h"
#include "decimal_separator.h"
#include "float_environment.h"
#include "grid_writing.h"
#include "pasted_block.h"

namespace matrices {
namespace {

// Texts as results show them: signs, decimals, exponents, 15 digits.
void fillResults(TextStore& cells)
{
    const char* const texts[25] = {
        "0,333333333333333", "-2,5",      "1E15",     "1,5E-10",           "0",
        "12345678,9",        "-0,0005",   "2,5E300",  "9,998E-206",        "4,94065645841247E-324",
        "100",               "-1234,5",   "0,001",    "0,666666666666667", "2,17715162046611",
        "-7,3125",           "8,875",     "6,0625",   "-1,01",             "4,5E1",
        "-1",                "1,23456789012346E15", "-8,3", "8,25",       "-4E-1",
    };
    for (int k = 0; k < 25; ++k)
        cells.setText(cellIndex(Grid::R, 1, 1) + k, texts[k]);
}

void pasteBlockText(benchmark::State& state, const std::string& text)
{
    setSeparateurDecimal(U',');
    TextStore cells;
    for (auto _ : state) {
        const PastedText pasted = readPastedText(text, SeparateurDecimal());
        pasteBlock(cells, cellIndex(Grid::M, 1, 1), pasted.block);
        benchmark::ClobberMemory();
    }
}

void BM_PasteSpreadsheetBlock(benchmark::State& state)
{
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    TextStore cells;
    fillResults(cells);
    pasteBlockText(state, gridAsTabText(cells, Grid::R));
}

void BM_PasteLatexBlock(benchmark::State& state)
{
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    TextStore cells;
    fillResults(cells);
    pasteBlockText(state, gridAsNotation(cells, Grid::R, Notation::LaTeX));
}

void BM_CopyGridTexts(benchmark::State& state)
{
    setSeparateurDecimal(U',');
    TextStore cells;
    fillResults(cells);
    for (auto _ : state) {
        benchmark::DoNotOptimize(gridAsTabText(cells, Grid::R));
        benchmark::DoNotOptimize(gridAsHtmlTable(cells, Grid::R));
    }
}

void BM_CopyGridAsNumPy(benchmark::State& state)
{
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    TextStore cells;
    fillResults(cells);
    for (auto _ : state)
        benchmark::DoNotOptimize(gridAsNotation(cells, Grid::R, Notation::NumPy));
}

BENCHMARK(BM_PasteSpreadsheetBlock);
BENCHMARK(BM_PasteLatexBlock);
BENCHMARK(BM_CopyGridTexts);
BENCHMARK(BM_CopyGridAsNumPy);

}  // namespace
}  // namespace matrices
