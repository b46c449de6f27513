// SPDX-License-Identifier: GPL-3.0-or-later
// A whole 5x5 block pasted (read from the clipboard's text and written into
// grid M) and a whole grid copied, in each form, on a plain store of texts.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/clipboard/block_paste.h"
#include "engine/worksheet/cells.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "engine/clipboard/grid_writing.h"
#include "engine/clipboard/pasted_block.h"

namespace matrices {
namespace {

// Texts as results show them: signs, decimals, exponents, 15 digits.
void fillResults(TextStore& cells)
{
    // Row by row, with the decimal comma every benchmark here sets: k = 7, the text 2,5E300, lands
    // in row 2, column 3 of grid R.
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
    // The text is made once, as an argument, before the timed loop starts, so copying adds nothing
    // to the paste figure.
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

// Octave's display of a grid: a name line, aligned columns, blank lines.
void BM_PasteOctaveDisplay(benchmark::State& state)
{
    std::string text = "A =\n\n";
    for (int i = 0; i < 5; ++i)
        text += "   3.0923e-01  -1.5000e-10   1.0000e+15   2.5000e+00  -7.3125e+00\n";
    pasteBlockText(state, text + "\n");
}

// pandas' copy: column numbers over an empty corner, row numbers, "." decimals.
void BM_PastePandasBlock(benchmark::State& state)
{
    std::string text = "\t0\t1\t2\t3\t4\n";
    for (int i = 0; i < 5; ++i)
        text += std::to_string(i) + "\t0.309234508994676\t-1.5e-10\t1e+15\t2.5\t-7.3125\n";
    pasteBlockText(state, text);
}

// 100 MB of lines, read and refused as a block too big; only the values that
// could land are kept.
void BM_RefuseHundredMegabytesOfLines(benchmark::State& state)
{
    setSeparateurDecimal(U',');
    std::string text;
    text.reserve(100'000'000);
    while (text.size() < 100'000'000)
        text += "1\n";
    TextStore cells;
    for (auto _ : state) {
        const PastedText pasted = readPastedText(text, SeparateurDecimal());
        if (blockFits(cellIndex(Grid::M, 1, 1), pasted.block))
            state.SkipWithError("a block of 50000000 rows fits");
        benchmark::DoNotOptimize(pasted.block.rowCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_CopyGridTexts(benchmark::State& state)
{
    setSeparateurDecimal(U',');
    TextStore cells;
    fillResults(cells);
    for (auto _ : state) {
        // Both forms are built in one iteration, so the reported time is their sum.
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
BENCHMARK(BM_PasteOctaveDisplay);
BENCHMARK(BM_PastePandasBlock);
BENCHMARK(BM_RefuseHundredMegabytesOfLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyGridTexts);
BENCHMARK(BM_CopyGridAsNumPy);

void BM_CopyExactResultsAsLatex(benchmark::State& state)
{
    Matrix values;
    for (int k = 0; k < 25; ++k)
        values[k] = 1.0 / (k + 3) - 1e-7 * k;
    for (auto _ : state)
        benchmark::DoNotOptimize(matrixAsNotation(values, Notation::LaTeX));
}
BENCHMARK(BM_CopyExactResultsAsLatex);

}  // namespace
}  // namespace matrices
