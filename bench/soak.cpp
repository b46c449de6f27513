// SPDX-License-Identifier: GPL-3.0-or-later
// soak [--commands N] [--seed S]
//
// Runs N random commands (1,000,000 by default) of the command table on one
// worksheet whose cells keep receiving random texts: numbers of every
// magnitude in the general format, huge and tiny ones, texts that are no
// number, empty and blank texts, and now and then one of 10^4 to 10^6
// characters. The run is the same for the same seed S.
//
// Right after every failure, the next command is also run on a fresh
// worksheet holding the same 76 texts and the same numeric variables, in a
// freshly established floating-point environment: both runs must end alike
// (the same failure text, or none) and leave the same 76 texts and, bit for
// bit, the same numeric variables, so a failure leaves nothing behind.
//
// Prints the failures by kind, the commands per second (the checks on fresh
// worksheets included) and the resident memory (VmRSS) at the start and at
// the end; exits with status 1 on any mismatch, 2 on a bad argument.

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/worksheet/commands.h"
#include "engine/worksheet/cells.h"
#include "engine/numbers/decimal_separator.h"
#include "engine/numbers/float_environment.h"
#include "engine/numbers/number_text.h"
#include "engine/worksheet/run_command.h"
#include "engine/worksheet/worksheet.h"

namespace {

using matrices::Command;
using matrices::CellAccess;
using matrices::TextStore;
using matrices::Worksheet;

// Texts that reach the limits of reading, storing, rounding and arithmetic.
constexpr std::array<std::string_view, 20> kLimitTexts{
    "1E400", "1,7976931348623157E308", "1,7976931348623159E308", "1E308", "-1E308", "1E-400", "1E-320",
    "4,94065645841247E-324", "2,2250738585072E-308", "1E4932", "2E4932", "1E16", "9,3E15", "-0", ",", "-,", "1E",
    "  7 ", "1E0004999", "99999999999999999999"};

constexpr std::array<std::string_view, 14> kInvalidTexts{
    "", "   ", "abc", "1.5", "1 000", "1,2,3", "- 5", "\t5", "E5", "+", "-", "0x10", "1E5000", "5-"};

constexpr std::string_view kNumberCharacters = "0123456789,.Ee+- ";

class RandomTexts {
public:
    explicit RandomTexts(std::uint64_t seed) : random_(seed) {}

    std::uint64_t below(std::uint64_t bound) { return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random_); }

    std::string text()
    {
        const std::uint64_t kind = below(100);
        if (kind < 45)
            return smallNumber();
        if (kind < 65)
            return matrices::EcrireNombre(moderateDouble());
        if (kind < 77)
            return matrices::EcrireNombre(anyDouble());
        if (kind < 87)
            return std::string(kLimitTexts[below(kLimitTexts.size())]);
        if (kind < 93)
            return std::string(kInvalidTexts[below(kInvalidTexts.size())]);
        if (below(100) == 0)
            return longText();
        return numberCharacters();
    }

private:
    std::string smallNumber()
    {
        std::string text = std::to_string(static_cast<int>(below(19)) - 9);
        if (below(2) == 0)
            text += "," + std::to_string(below(1000));
        return text;
    }

    double moderateDouble()
    {
        const double mantissa = std::uniform_real_distribution<double>(-10.0, 10.0)(random_);
        return mantissa * std::pow(10.0, static_cast<double>(below(25)) - 12.0);
    }

    // Any finite double, its bits drawn at random.
    double anyDouble()
    {
        double value = 0.0;
        do {
            const std::uint64_t bits = random_();
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        return value;
    }

    // A text of 10^4 to 10^6 characters, as a paste of a whole file gives:
    // digits (a number, or none once it has a letter somewhere) or letters.
    std::string longText()
    {
        std::size_t length = 10'000;
        for (std::uint64_t tens = below(3); tens > 0; --tens)
            length *= 10;
        length += below(length);
        const std::uint64_t kind = below(3);
        std::string text(length, kind == 2 ? 'x' : '7');
        if (kind == 1)
            text[below(length)] = 'x';
        return text;
    }

    std::string numberCharacters()
    {
        std::string text(below(13), ' ');
        for (char& c : text)
            c = kNumberCharacters[below(kNumberCharacters.size())];
        return text;
    }

    std::mt19937_64 random_;
};

// Everything a command can read or write.
struct State {
    std::array<std::string, matrices::kFieldCount> texts;
    matrices::NumericState numbers;
};

State stateOf(const CellAccess& cells, const Worksheet& worksheet)
{
    State state{};
    for (int field = 0; field < matrices::kFieldCount; ++field)
        state.texts[field] = cells.text(field);
    state.numbers = worksheet.numericState();
    return state;
}

// The first thing in which two states differ, or nothing.
std::optional<std::string> difference(const State& a, const State& b)
{
    for (int field = 0; field < matrices::kFieldCount; ++field)
        if (a.texts[field] != b.texts[field])
            return "text of " + matrices::fieldName(field) + ": \"" + a.texts[field] + "\" against \"" +
                   b.texts[field] + "\"";
    if (const std::optional<std::string_view> variable = matrices::firstDifference(a.numbers, b.numbers))
        return std::string(*variable);
    return std::nullopt;
}

// The outcome of the command on a fresh worksheet holding the given state.
std::pair<std::optional<std::string>, State> pressOnFreshWorksheet(const State& before, const Command& button)
{
    matrices::establishFloatEnvironment();
    TextStore cells;
    for (int field = 0; field < matrices::kFieldCount; ++field)
        cells.setText(field, before.texts[field]);
    Worksheet worksheet(cells);
    worksheet.setNumericState(before.numbers);
    const std::optional<std::string> failure = matrices::runCommand(worksheet, button);
    return {failure, stateOf(cells, worksheet)};
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

std::optional<std::uint64_t> number(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos || text.size() > 19)
        return std::nullopt;
    return std::stoull(std::string(text));
}

struct Options {
    std::uint64_t commands = 1000000;
    std::uint64_t seed = 1;
};

std::optional<Options> readOptions(int argc, char* argv[])
{
    Options options;
    for (int k = 1; k < argc; k += 2) {
        const std::string_view name = argv[k];
        const std::optional<std::uint64_t> value = k + 1 < argc ? number(argv[k + 1]) : std::nullopt;
        if (!value)
            return std::nullopt;
        if (name == "--commands" && *value > 0)
            options.commands = *value;
        else if (name == "--seed")
            options.seed = *value;
        else
            return std::nullopt;
    }
    return options;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::optional<Options> options = readOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: soak [--commands N] [--seed S]\n";
        return 2;
    }

    matrices::establishFloatEnvironment();
    matrices::setSeparateurDecimal(U',');
    TextStore cells;
    Worksheet worksheet(cells);
    worksheet.ResetClick();
    RandomTexts random(options->seed);

    const long residentAtStart = residentKiB();
    const auto start = std::chrono::steady_clock::now();
    std::map<std::string, std::uint64_t> failures;  // by error-box text; conversion failures together
    std::uint64_t checks = 0;
    std::uint64_t mismatches = 0;
    bool afterFailure = false;
    for (std::uint64_t command = 0; command < options->commands; ++command) {
        for (std::uint64_t edits = random.below(4); edits > 0; --edits)
            cells.setText(static_cast<int>(random.below(matrices::kFieldCount)), random.text());
        const Command& button = matrices::kCommands[random.below(matrices::kCommandCount)];

        const State before = afterFailure ? stateOf(cells, worksheet) : State{};
        const std::optional<std::string> failure = matrices::runCommand(worksheet, button);
        if (afterFailure) {
            ++checks;
            const auto [freshFailure, freshState] = pressOnFreshWorksheet(before, button);
            std::optional<std::string> differs = difference(stateOf(cells, worksheet), freshState);
            if (failure != freshFailure)
                differs = "failure \"" + failure.value_or("none") + "\" against \"" + freshFailure.value_or("none") + "\"";
            if (differs) {
                if (++mismatches <= 10)
                    std::cout << "mismatch at command " << command << " (" << button.name
                              << ") after a failure, against a fresh worksheet: " << *differs << '\n';
            }
        }
        afterFailure = failure.has_value();
        if (afterFailure)
            ++failures[failure->rfind('\'', 0) == 0 ? "conversion failure" : *failure];
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const long residentAtEnd = residentKiB();

    std::cout << "soak: " << options->commands << " commands, seed " << options->seed << '\n';
    for (const auto& [kind, count] : failures)
        std::cout << "failures: " << count << " " << kind << '\n';
    std::cout << "commands after a failure checked against a fresh worksheet: " << checks
              << ", mismatches: " << mismatches << '\n'
              << "commands per second: " << static_cast<long>(options->commands / elapsed.count()) << '\n'
              << "VmRSS: " << residentAtStart << " kB at the start, " << residentAtEnd << " kB at the end\n";
    return mismatches == 0 ? 0 : 1;
}
