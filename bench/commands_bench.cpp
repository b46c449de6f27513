// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the table, whole, on a plain store of texts filled with
// non-trivial numbers: reading the 50 cells, the arithmetic, the display and
// the sentence.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/worksheet/cells.h"
#include "engine/worksheet/commands.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "engine/worksheet/worksheet.h"

namespace matrices {
namespace {

// An invertible pair of grids whose texts use signs, decimals and exponents.
void fillInputs(TextStore& cells)
{
    const char* const m[25] = {
        "4,25",  "-1,5",    "2",      "0,125", "-7,75",  //
        "-7",    "4,5E1",   "-8,3",   "-8",    "6,0625", //
        "-5,5",  "7",       "-7,125", "-6",    "-1,01",  //
        "8,875", "4",       "8",      "-4,4",  "8,5",    //
        "-1",    "-7,3125", "-7",     "8,25",  "-4E-1",
    };
    const char* const n[25] = {
        "1,5",  "2,25",   "-3",     "0,5",    "12",     //
        "0,75", "-1",     "6,125",  "2",      "-2,5",   //
        "3",    "4,5",    "-0,875", "1",      "7",      //
        "-2",   "1,0625", "5",      "-3,375", "0,25",   //
        "9",    "-4",     "2,5",    "6",      "-1,125",
    };
    for (int k = 0; k < 25; ++k) {
        cells.setText(cellIndex(Grid::M, 1, 1) + k, m[k]);
        cells.setText(cellIndex(Grid::N, 1, 1) + k, n[k]);
    }
}

void benchCommand(benchmark::State& state, const Command& command)
{
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    TextStore cells;
    fillInputs(cells);
    Worksheet sheet(cells);
    for (auto _ : state) {
        (sheet.*command.handler)();
        benchmark::DoNotOptimize(sheet.MatR);
        benchmark::ClobberMemory();
    }
}

bool registerCommands()
{
    for (const Command& command : kCommands)
        benchmark::RegisterBenchmark(("BM_" + std::string(command.name)).c_str(), benchCommand, command);
    return true;
}

// Registered before main runs, as the BENCHMARK macro does.
const bool commandsRegistered = registerCommands();

}  // namespace
}  // namespace matrices
