// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_writing.h"

#include "decimal_separator.h"
#include "number_text.h"

namespace matrices {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves pos past the digits it returns; with no digit at pos the result is empty and pos stays.
std::string digitsFrom(const std::string& text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// One pass over the source characters, so the '&' of an entity just added is not escaped again.
std::string htmlEscaped(const std::string& text)
{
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

std::string written(const PortableNumber& number, Notation notation)
{
    if (number.exponent.empty())
        return number.mantissa;
    // The exponent begins with its letter, which substr(1) drops while keeping a sign: "1.5" with
    // "E+3" becomes "1.5 \times 10^{+3}".
    if (notation == Notation::LaTeX)
        return number.mantissa + " \\times 10^{" + number.exponent.substr(1) + "}";
    return number.mantissa + number.exponent;
}

// The pieces around a grid's 25 numbers. The initializers in layoutOf depend on this order of
// fields; between and rowSeparator go only between neighbours, never after the last.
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
    case Notation::NumPy: return {"np.array([", "[", ", ", "]", ",\n          ", "], dtype=float)"};
    case Notation::LaTeX: return {"\\begin{pmatrix}\n", "", " & ", "", " \\\\\n", "\n\\end{pmatrix}"};
    }
    return {};
}

}  // namespace

// Cell texts go in exactly as they stand, unread as numbers, and the last row ends with a newline
// too.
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
        for (int j = 1; j <= 5; ++j)
            html += "<td>" + htmlEscaped(std::string(cells.text(cellIndex(grid, i, j)))) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table></body></html>\n";
}

// Rewrites a cell's number with "." as the separator, working on the text so that no digit is lost
// to rounding. With "," as separator, " -007,50E+3" gives mantissa "-7.50" and exponent "E+3".
PortableNumber portableNumber(const std::string& cellText)
{
    // The value is discarded; the call comes first because the scan below relies on a text that
    // the reading rules accept.
    storeDouble(LireNombre(cellText));
    // The text is one that the reading rules accept, so it holds, after
    // blanks: a sign, digits, the separator and digits, an exponent.
    const std::string& separator = SeparateurDecimal();
    std::size_t pos = cellText.find_first_not_of(' ');
    PortableNumber number;
    if (cellText[pos] == '+' || cellText[pos] == '-')
        number.mantissa += cellText[pos++];
    const std::string integer = digitsFrom(cellText, pos);
    const std::size_t significant = integer.find_first_not_of('0');
    // Leading zeros go, since Python refuses an integer literal such as 007. An integer part that
    // is missing or all zeros becomes "0", so ",5" gives "0.5".
    number.mantissa += significant == std::string::npos ? "0" : integer.substr(significant);
    // The separator can be several bytes long in UTF-8, so it is compared and skipped as a whole.
    if (cellText.compare(pos, separator.size(), separator) == 0) {
        pos += separator.size();
        const std::string fraction = digitsFrom(cellText, pos);
        // A separator with no digits after it is dropped: "5," gives "5".
        if (!fraction.empty())
            number.mantissa += "." + fraction;
    }
    if (pos < cellText.size() && (cellText[pos] == 'E' || cellText[pos] == 'e')) {
        std::string exponent(1, cellText[pos++]);
        if (pos < cellText.size() && (cellText[pos] == '+' || cellText[pos] == '-'))
            exponent += cellText[pos++];
        const std::string digits = digitsFrom(cellText, pos);
        // An exponent letter without digits is left out, with its sign: "2E+" gives "2".
        if (!digits.empty())
            number.exponent = exponent + digits;
    }
    return number;
}

// The text is returned only after all 25 cells are converted, so a failure thrown for one cell
// yields no partial grid.
std::string gridAsNotation(const CellAccess& cells, Grid grid, Notation notation)
{
    const NotationLayout layout = layoutOf(notation);
    std::string text = layout.opening;
    for (int i = 1; i <= 5; ++i) {
        text += layout.rowOpening;
        for (int j = 1; j <= 5; ++j) {
            text += written(portableNumber(std::string(cells.text(cellIndex(grid, i, j)))), notation);
            if (j < 5)
                text += layout.between;
        }
        text += layout.rowClosing;
        if (i < 5)
            text += layout.rowSeparator;
    }
    return text + layout.closing;
}

}  // namespace matrices
