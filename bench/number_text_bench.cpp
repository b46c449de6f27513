// SPDX-License-Identifier: GPL-3.0-or-later
// The number text conversions on the values a grid typically holds.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "engine/numbers/number_text.h"

namespace matrices {
namespace {

// Each benchmark here times one conversion repeated on a fixed value; the floating-point
// environment and the decimal separator, where one is needed, are set before the loop so that
// their cost stays out of the timing.
void BM_LireNombreCellText(benchmark::State& state)
{
    establishFloatEnvironment();
    // Must match the comma in the text below.
    setSeparateurDecimal(U',');
    const std::string text = "-1234,5678";
    for (auto _ : state)
        benchmark::DoNotOptimize(LireNombre(text));
}
BENCHMARK(BM_LireNombreCellText);

void BM_EcrireNombre(benchmark::State& state, double value)
{
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    for (auto _ : state) {
        // Makes the compiler assume the value may have changed, so it cannot compute the
        // conversion once and reuse it across iterations.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(EcrireNombre(value));
    }
}
// A repeating decimal fills the digits, as in 0,333333333333333, while 2.5e300 below gives the
// short exponent form 2,5E300.
BENCHMARK_CAPTURE(BM_EcrireNombre, OneThird, 1.0 / 3.0);
BENCHMARK_CAPTURE(BM_EcrireNombre, Large, 2.5e300);

// The form the display procedures use: into a fixed buffer, no allocation.
void BM_EcrireNombreIntoBuffer(benchmark::State& state, double value)
{
    establishFloatEnvironment();
    setSeparateurDecimal(U',');
    // Declared outside the loop, so each iteration reuses the same storage.
    NumberText room;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(EcrireNombre(value, room));
    }
}
BENCHMARK_CAPTURE(BM_EcrireNombreIntoBuffer, OneThird, 1.0 / 3.0);
BENCHMARK_CAPTURE(BM_EcrireNombreIntoBuffer, Large, 2.5e300);

// Sets no decimal separator, as the input is a double and not a text.
void BM_ArrondirMillieme(benchmark::State& state)
{
    establishFloatEnvironment();
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(ArrondirMillieme(value));
    }
}
BENCHMARK(BM_ArrondirMillieme);

}  // namespace
}  // namespace matrices
