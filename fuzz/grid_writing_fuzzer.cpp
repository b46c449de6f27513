// SPDX-License-Identifier: GPL-3.0-or-later
// Grids written for the clipboard. The first byte picks the decimal
// separator; the second, when even, makes the rest 25 cell texts separated
// by zero bytes, and when odd, 25 doubles of eight bytes each.
//
// Properties, for texts: the tab text reads back as a grid copy with every
// text whole, when no text holds a tab or a line end; the HTML table holds 25
// cells, each number as digits and a power of ten that a correctly rounding
// reader reads as the double the text reads as, each other text escaped; a
// notation fails exactly when a cell is no number, with the failure a
// command shows for the first such cell, and otherwise reads back as a 5x5
// block of the same doubles, signs of zero included. For doubles: every
// notation reads back so, whatever the bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "engine/worksheet/cells.h"
#include "engine/worksheet/failure.h"
#include "engine/numbers/float_environment.h"
#include "fuzz_check.h"
#include "engine/clipboard/grid_writing.h"
#include "engine/numbers/number_text.h"
#include "engine/clipboard/pasted_block.h"

namespace {

using matrices::fuzz::fail;
using matrices::Notation;

constexpr Notation kNotations[] = {Notation::Octave, Notation::NumPy, Notation::LaTeX};

bool sameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// The 5x5 block a notation reads back as, "." its mark, compared value by
// value with a correctly rounding reader.
void checkReadBack(const std::string& written, const matrices::Matrix& values, const std::string& input)
{
    const matrices::PastedText pasted = matrices::readPastedText(written, ".");
    if (pasted.kind != matrices::PastedText::Kind::Block || pasted.block.rowCount() != 5
        || pasted.block.columnCount() != 5)
        fail("a notation reads back as a 5x5 block", input + "\n" + written);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const std::string& value = pasted.block.rows[i][j];
            if (!sameDouble(std::strtod(value.c_str(), nullptr), values[5 * i + j]))
                fail("a notation gives each double back", input + "\n" + written);
        }
}

std::optional<double> cellValue(const std::string& text)
{
    try {
        return matrices::storeDouble(matrices::LireNombre(text));
    } catch (const matrices::Failure&) {
        matrices::establishFloatEnvironment();
        return std::nullopt;
    }
}

void checkTexts(const std::string& input)
{
    matrices::TextStore cells;
    const int first = matrices::cellIndex(matrices::Grid::M, 1, 1);
    std::size_t start = 0;
    bool linesInside = false;
    for (int k = 0; k < 25; ++k) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        const std::string text = start < input.size() ? input.substr(start, end - start) : std::string();
        linesInside = linesInside || text.find_first_of("\t\r\n") != std::string::npos;
        cells.setText(first + k, text);
        start = end + 1;
    }

    if (!linesInside) {
        const matrices::PastedBlock copy = matrices::readGridCopy(matrices::gridAsTabText(cells, matrices::Grid::M));
        for (int k = 0; k < 25; ++k)
            if (copy.rows.size() != 5 || copy.rows[k / 5].size() != 5
                || copy.rows[k / 5][k % 5] != cells.text(first + k))
                fail("the tab text gives every text back whole", input);
    }

    const std::string html = matrices::gridAsHtmlTable(cells, matrices::Grid::M);
    std::size_t cell = html.find("<td>");
    matrices::Matrix values{};
    std::optional<int> firstRefused;
    for (int k = 0; k < 25; ++k, cell = html.find("<td>", cell)) {
        if (cell == std::string::npos)
            fail("the HTML table holds 25 cells", input);
        cell += 4;
        const std::size_t close = html.find("</td>", cell);
        const std::string content = html.substr(cell, close - cell);
        if (content.find_first_of("<>\"") != std::string::npos)
            fail("the HTML table escapes every text", input);
        const std::string text(cells.text(first + k));
        const std::optional<double> value = cellValue(text);
        if (value) {
            values[k] = *value;
            if (std::strtod(content.c_str(), nullptr) != *value || content.find_first_of(".,") != std::string::npos)
                fail("the HTML table holds each number as digits and a power of ten", input);
        } else if (!firstRefused) {
            firstRefused = k;
        }
    }
    if (html.find("<td>", cell) != std::string::npos)
        fail("the HTML table holds 25 cells", input);

    for (const Notation notation : kNotations) {
        try {
            const std::string written = matrices::gridAsNotation(cells, matrices::Grid::M, notation);
            if (firstRefused)
                fail("a notation fails on a cell that is no number", input);
            checkReadBack(written, values, input);
        } catch (const matrices::Failure& failure) {
            matrices::establishFloatEnvironment();
            if (!firstRefused)
                fail("a notation of numbers never fails", input);
            std::string expected;
            try {
                matrices::storeDouble(matrices::LireNombre(cells.text(first + *firstRefused)));
            } catch (const matrices::Failure& refusal) {
                matrices::establishFloatEnvironment();
                expected = refusal.message();
            }
            if (failure.message() != expected)
                fail("a notation fails as a command does at the first cell that is no number", input);
        }
    }
}

void checkDoubles(const std::string& input)
{
    matrices::Matrix values{};
    for (int k = 0; k < 25; ++k) {
        std::uint64_t word = 0;
        for (int b = 0; b < 8; ++b) {
            const std::size_t at = 8 * static_cast<std::size_t>(k) + b;
            if (at < input.size())
                word |= static_cast<std::uint64_t>(static_cast<unsigned char>(input[at])) << (8 * b);
        }
        double value;
        std::memcpy(&value, &word, sizeof value);
        values[k] = std::isfinite(value) ? value : 0.0;
    }
    for (const Notation notation : kNotations)
        checkReadBack(matrices::matrixAsNotation(values, notation), values, input);
    for (const double value : values)
        if (value != 0 && std::strtod(matrices::spreadsheetNumber(value).c_str(), nullptr) != value)
            fail("a spreadsheet number gives its double back", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    matrices::fuzz::chooseSeparator(data[0]);
    const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (data[1] % 2 == 0)
        checkTexts(input);
    else
        checkDoubles(input);
    return 0;
}
