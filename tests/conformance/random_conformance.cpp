// SPDX-License-Identifier: GPL-3.0-or-later
// extended-conformance [--pairs N] [--seed S]
//
// Compares the portable extended arithmetic with the x87 unit on N random
// operand pairs (1,000,000 by default) of mixed magnitudes: every operation on
// each pair, its result bits and the failure events it raises. The pairs are
// the same for the same seed S. Prints the first differences, the counts and
// the pairs per second; exits with status 1 on any difference, 2 on a bad
// argument.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "comparison.h"
#include "engine/numbers/float_environment.h"
#include "operands.h"

namespace {

bool readCount(const char* text, std::uint64_t& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace matrices::conformance;
    std::uint64_t pairs = 1000000;
    std::uint64_t seed = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string option = argv[k];
        if (k + 1 < argc && option == "--pairs" && readCount(argv[k + 1], pairs)) {
            ++k;
        } else if (k + 1 < argc && option == "--seed" && readCount(argv[k + 1], seed)) {
            ++k;
        } else {
            std::cerr << "usage: extended-conformance [--pairs N] [--seed S]\n";
            return 2;
        }
    }

    matrices::establishFloatEnvironment();
    RandomPairs random(seed);
    std::uint64_t compared = 0;
    std::uint64_t differing = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t k = 0; k < pairs; ++k) {
        const auto [a, b] = random.next();
        compared += static_cast<std::uint64_t>(compareOperations(a, b, [&](const Mismatch& m) {
            if (++differing <= 20)
                std::cout << describeMismatch(m) << '\n';
        }));
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::cout << pairs << " pairs (seed " << seed << "), " << compared << " operations compared, " << differing
              << " differ; " << static_cast<std::uint64_t>(pairs / elapsed.count()) << " pairs/s\n";
    return differing == 0 ? 0 : 1;
}
