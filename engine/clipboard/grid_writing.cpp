// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/clipboard/grid_writing.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/worksheet/failure.h"
#include "engine/numbers/number_text.h"
#include "engine/numbers/shortest_digits.h"

namespace matrices {

namespace {

std::string htmlEscaped(std::string_view text)
{
    // Builds a new string in one pass, so the "&" of an entity just written is not escaped again.
    // Bytes of multi-byte UTF-8 characters match no case and pass unchanged.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The value the cell's text reads as, or nothing for a text a command
// refuses.
std::optional<double> cellValue(std::string_view text)
{
    // The failure becomes an empty optional, so that one unreadable cell does not stop the copy of
    // the other cells.
    try {
        return storeDouble(LireNombre(text));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The pieces matrixAsNotation puts around the values. `between` and `rowSeparator` go only between
// two values or two rows, so neither trails at the end.
struct NotationLayout {
    const char* opening;
    const char* rowOpening;
    const char* between;
    const char* rowClosing;
    const char* rowSeparator;
    const char* closing;
};

NotationLayout layoutOf(Notation notation)
{
    switch (notation) {
    case Notation::Octave: return {"[", "", ", ", "", "; ", "]"};
    // The ten spaces after the line feed match the length of "np.array([", which lines the later
    // rows up under the first.
    case Notation::NumPy: return {"np.array([", "[", ", ", "]", ",\n          ", "], dtype=float)"};
    case Notation::LaTeX: return {"\\begin{pmatrix}\n", "", " & ", "", " \\\\\n", "\n\\end{pmatrix}"};
    }
    return {};
}

}  // namespace

std::string gridAsTabText(const CellAccess& cells, Grid grid)
{
    std::string text;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            text.append(cells.text(cellIndex(grid, i, j))).append(j < 5 ? "\t" : "\n");
    return text;
}

std::string gridAsHtmlTable(const CellAccess& cells, Grid grid)
{
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (int i = 1; i <= 5; ++i) {
        html += "<tr>";
        for (int j = 1; j <= 5; ++j) {
            const std::string_view text = cells.text(cellIndex(grid, i, j));
            const std::optional<double> value = cellValue(text);
            // Only the text branch needs escaping: a number written by spreadsheetNumber holds
            // just digits, "-" and "E".
            html += "<td>" + (value ? spreadsheetNumber(*value) : htmlEscaped(text)) + "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table></body></html>\n";
}

std::string spreadsheetNumber(double value)
{
    // Negative zero also equals 0, so its sign is dropped here, unlike in notationNumber.
    if (value == 0)
        return "0";
    const ShortestDigits shortest = shortestDigits(value);
    std::string text = shortest.negative ? "-" : "";
    const std::string& digits = shortest.digits;
    // The exponent belongs to the first digit; reading the digits as an integer moves the mark
    // behind the last one. For 12.5 the digits "125" with exponent 1 give 1 - 3 + 1 = -1, hence
    // "125E-1".
    const int power = shortest.exponent - static_cast<int>(digits.size()) + 1;
    text += digits;
    if (power != 0)
        text += "E" + std::to_string(power);
    return text;
}

std::string notationNumber(double value, Notation notation)
{
    // A comparison cannot tell the two zeros apart, so signbit does. The ".0" matters for NumPy:
    // Python reads "-0" as an integer, which has no negative zero.
    if (value == 0)
        return std::signbit(value) ? "-0.0" : "0";
    const ShortestDigits shortest = shortestDigits(value);
    const std::string number = plainNumber(value, shortest);
    const std::size_t letter = number.find('e');
    // Without an exponent the text is the same in all three notations.
    if (letter == std::string::npos)
        return number;
    const std::string mantissa = number.substr(0, letter);
    // The exponent is written anew from the number, not copied from the text, because
    // std::to_string adds neither a plus sign nor leading zeros.
    const int exponent = shortest.exponent;
    if (notation == Notation::LaTeX)
        return mantissa + " \\times 10^{" + std::to_string(exponent) + "}";
    return mantissa + "e" + std::to_string(exponent);
}

std::string matrixAsNotation(const Matrix& values, Notation notation)
{
    const NotationLayout layout = layoutOf(notation);
    std::string text = layout.opening;
    for (int i = 1; i <= 5; ++i) {
        text += layout.rowOpening;
        for (int j = 1; j <= 5; ++j) {
            text += notationNumber(values[elementIndex(i, j)], notation);
            if (j < 5)
                text += layout.between;
        }
        text += layout.rowClosing;
        if (i < 5)
            text += layout.rowSeparator;
    }
    return text + layout.closing;
}

std::string gridAsNotation(const CellAccess& cells, Grid grid, Notation notation)
{
    // Every cell is read before any notation is written, so a cell that throws leaves no partial
    // text, and the row-major order decides which bad cell is reported.
    Matrix values;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            values[elementIndex(i, j)] = storeDouble(LireNombre(cells.text(cellIndex(grid, i, j))));
    return matrixAsNotation(values, notation);
}

bool resultsShow(const CellAccess& cells, const Matrix& values)
{
    // The thousandths fit a 64-bit count well inside this bound.
    constexpr double kRoundable = 1e15;
    // Two separate tallies, because the whole grid must match in one form. If one cell shows 1/3
    // only as rounded and another shows 2/3 only in full, both flags end up false and the values
    // are rejected.
    bool shown = true;
    bool roundedShown = true;
    for (int k = 0; k < 25; ++k) {
        // Relies on the cells of grid R having consecutive indices in the same row-major order as
        // the values.
        const std::string_view text = cells.text(cellIndex(Grid::R, 1, 1) + k);
        shown = shown && text == EcrireNombre(values[k]);
        // The bound is tested before the rounding, so ArrondirMillieme is not called for a larger
        // value or a NaN: below 1e15, the thousandths stay under 1e18, while a signed 64-bit count
        // reaches about 9.2e18.
        roundedShown = roundedShown && std::fabs(values[k]) < kRoundable
                       && text == EcrireNombre(ArrondirMillieme(values[k]));
        if (!shown && !roundedShown)
            return false;
    }
    return true;
}

}  // namespace matrices
