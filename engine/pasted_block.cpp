// SPDX-License-Identifier: GPL-3.0-or-later
#include "pasted_block.h"

#include <algorithm>
#include <array>

namespace matrices {

// Turns pasted text into rows of cell texts, or into nothing when the text is not a block.
// readPastedBlock trims the text, guesses its form from how it starts or what it contains, and
// hands it to the bracket, array call, LaTeX or plain line reader. The bracket and call readers
// share one Cursor that moves forward through the text, while the LaTeX reader cuts its body into
// entries and gives each its own. These three accept numbers only and replace "." with the
// caller's separator; plain lines are copied without that check. readGridCopy skips the guessing
// and splits at tabs alone.
int PastedBlock::columnCount() const
{
    // Rows may differ in length and none is padded, so the longest one gives the width; a block
    // without rows gives 0.
    std::size_t longest = 0;
    for (const auto& row : rows)
        longest = std::max(longest, row.size());
    return static_cast<int>(longest);
}

namespace {

using Row = std::vector<std::string>;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }

// substr cuts its count to what is left, so a text shorter than the prefix compares unequal
// instead of throwing.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view text, std::string_view suffix)
{
    // The size is tested first because the subtraction is unsigned: with a suffix longer than the
    // text it would wrap, and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string_view trimmed(std::string_view text, bool (*strip)(char))
{
    while (!text.empty() && strip(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && strip(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimSpace(std::string_view text) { return trimmed(text, isSpace); }
std::string_view trimBlanks(std::string_view text)
{
    return trimmed(text, [](char c) { return c == ' '; });
}

// ---- Rows on lines ----

std::vector<std::string_view> splitLines(std::string_view text)
{
    // The lines are views into the given text, so its storage must outlive them; splitRows copies
    // the values into strings before it returns.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!isLineEnd(text[pos]))
            continue;
        lines.push_back(text.substr(start, pos - start));
        // "\r\n" is one line end: in "a\r\nb" the "\r" at 1 closes "a", the "\n" is stepped over
        // and the next line starts at 3. Without this step an empty line would appear between
        // them.
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos;
        start = pos + 1;
    }
    lines.push_back(text.substr(start));
    // A final line end leaves an empty last line, which is no row. Empty lines between others stay
    // and become rows of one empty text, and a line of tabs alone is not empty, so it stays too.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// Each line a row, split at the separator; values keep their blanks only
// when told to.
PastedBlock splitRows(std::string_view text, char separator, bool trim)
{
    PastedBlock block;
    for (std::string_view line : splitLines(text)) {
        Row row;
        std::size_t start = 0;
        // The loop adds the values that end at a separator; what follows the last one is added
        // after it. So "a;b;" gives "a", "b" and an empty text, and a line without a separator
        // gives one value.
        for (std::size_t end; (end = line.find(separator, start)) != std::string_view::npos; start = end + 1) {
            const std::string_view value = line.substr(start, end - start);
            row.emplace_back(trim ? trimBlanks(value) : value);
        }
        const std::string_view value = line.substr(start);
        row.emplace_back(trim ? trimBlanks(value) : value);
        block.rows.push_back(std::move(row));
    }
    return block;
}

// The values are not checked to be numbers and keep their decimal mark as typed.
PastedBlock readLines(std::string_view text)
{
    // One separator serves the whole text, a tab winning over ";", so with a tab anywhere a ";"
    // stays inside its value. "\n" stands for no separator: the lines no longer contain it, so
    // each becomes a single value.
    const char separator = text.find('\t') != std::string_view::npos   ? '\t'
                           : text.find(';') != std::string_view::npos ? ';'
                                                                      : '\n';
    return splitRows(text, separator, true);
}

// ---- The bracket, list and LaTeX forms ----

// Reads a text from left to right; every `take` moves on only when it
// matched.
class Cursor {
public:
    // Keeps a view and a position, not a copy of the text. Copying a Cursor is therefore a cheap
    // way to look ahead without moving the first one.
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    // The '\0' at the end matches no digit, blank or sign, so loops on peek() stop there without a
    // bounds test. A text can itself hold a '\0', which is why take(char) also asks atEnd().
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    std::string_view rest() const { return text_.substr(pos_); }

    void skipSpace()
    {
        while (!atEnd() && isSpace(peek()))
            ++pos_;
    }
    // Blanks and tabs, not line ends.
    void skipBlanks()
    {
        while (peek() == ' ' || peek() == '\t')
            ++pos_;
    }
    bool take(char c)
    {
        if (atEnd() || peek() != c)
            return false;
        ++pos_;
        return true;
    }
    bool take(std::string_view word)
    {
        if (!startsWith(rest(), word))
            return false;
        pos_ += word.size();
        return true;
    }
    std::string_view takeDigitText()
    {
        const std::size_t start = pos_;
        while (isDigit(peek()))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    std::size_t takeDigits() { return takeDigitText().size(); }
    // A decimal number with "." as its mark: a sign, digits with at most one
    // mark and at least one digit, then an exponent with at least one digit.
    // Gives its text with the mark replaced by `separator`.
    std::optional<std::string> takeNumber(const std::string& separator)
    {
        const std::size_t start = pos_;
        // The short circuit takes one sign at most, so "+-1" fails for lack of a digit.
        take('+') || take('-');
        std::size_t digits = takeDigits();
        std::size_t mark = std::string_view::npos;
        if (peek() == '.') {
            // The mark is counted from the start of the number because it is replaced in the
            // copied text: "-1.5e3" has it at 2 and becomes "-1,5e3" with a "," separator. A
            // separator of several bytes works too.
            mark = pos_ - start;
            ++pos_;
            digits += takeDigits();
        }
        if (digits == 0) {
            pos_ = start;
            return std::nullopt;
        }
        // An "e" without digits is given back: "1e" reads as "1" with the cursor on the "e", which
        // the caller then finds after the number and rejects.
        const std::size_t beforeExponent = pos_;
        if (take('e') || take('E')) {
            take('+') || take('-');
            if (takeDigits() == 0)
                pos_ = beforeExponent;
        }
        std::string number(text_.substr(start, pos_ - start));
        if (mark != std::string_view::npos)
            number.replace(mark, 1, separator);
        return number;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A number must end where a separator of the form or the end of a row
// begins: "1-2" or "1x" is no value.
bool endsValue(char c) { return c == '\0' || isSpace(c) || c == ',' || c == ';' || c == ']'; }

// "[1 2; 3 4]", "[1, 2; 3, 4]", rows also separated by line ends; a final
// ";" after the bracket is allowed.
std::optional<PastedBlock> readOctave(Cursor& cursor, const std::string& separator)
{
    PastedBlock block;
    Row row;
    // True just after a number, so that a comma needs a value before it: "[,1]" and "[1,,2]" are
    // refused, while "[1 2]" needs no comma and "[1,2,]" passes.
    bool afterValue = false;
    auto endRow = [&] {
        // Empty rows are dropped, so a ";" followed by a line end, or "\r\n", ends one row and not
        // two. The clear() is needed because a moved-from vector has no specified content.
        if (!row.empty())
            block.rows.push_back(std::move(row));
        row.clear();
        afterValue = false;
    };
    if (!cursor.take('['))
        return std::nullopt;
    while (true) {
        // Line ends must not be skipped here, since they end a row.
        cursor.skipBlanks();
        const char c = cursor.peek();
        // The text ran out before the closing bracket.
        if (cursor.atEnd())
            return std::nullopt;
        if (cursor.take(']')) {
            endRow();
            break;
        }
        if (c == ';' || isLineEnd(c)) {
            cursor.take(c);
            endRow();
        } else if (c == ',') {
            if (!afterValue)
                return std::nullopt;
            cursor.take(c);
            afterValue = false;
        } else {
            std::optional<std::string> number = cursor.takeNumber(separator);
            if (!number || !endsValue(cursor.peek()))
                return std::nullopt;
            row.push_back(std::move(*number));
            afterValue = true;
        }
    }
    cursor.skipSpace();
    cursor.take(';');
    return block;
}

// "[1, 2]" or "[1. 2.]": numbers separated by commas or blanks.
std::optional<Row> readList(Cursor& cursor, const std::string& separator)
{
    Row row;
    if (!cursor.take('['))
        return std::nullopt;
    while (true) {
        // Line ends count as blanks inside a list, unlike in readOctave, so a long row may wrap
        // over several lines.
        cursor.skipSpace();
        if (cursor.take(']'))
            return row;
        std::optional<std::string> number = cursor.takeNumber(separator);
        if (!number || !endsValue(cursor.peek()))
            return std::nullopt;
        row.push_back(std::move(*number));
        cursor.skipSpace();
        if (cursor.take(',')) {
            cursor.skipSpace();
            // A second comma would mean a missing value. A single one before the bracket, as in
            // "[1, 2,]", is accepted.
            if (cursor.peek() == ',')
                return std::nullopt;
        }
    }
}

// "[[1, 2], [3, 4]]", the inner lists separated by commas or blanks.
std::optional<PastedBlock> readNestedList(Cursor& cursor, const std::string& separator)
{
    PastedBlock block;
    if (!cursor.take('['))
        return std::nullopt;
    while (true) {
        cursor.skipSpace();
        if (cursor.take(']'))
            return block;
        // Each pass reads one inner list or returns, so the loop ends. An inner "[]" adds an empty
        // row.
        std::optional<Row> row = readList(cursor, separator);
        if (!row)
            return std::nullopt;
        block.rows.push_back(std::move(*row));
        cursor.skipSpace();
        cursor.take(',');
    }
}

std::optional<PastedBlock> readBrackets(Cursor& cursor, const std::string& separator)
{
    // Looks past the first bracket on a copy, so that the reader chosen still starts at that
    // bracket: a second "[" means nested lists, anything else the Octave form.
    Cursor ahead = cursor;
    ahead.take('[');
    ahead.skipSpace();
    return ahead.peek() == '[' ? readNestedList(cursor, separator) : readOctave(cursor, separator);
}

bool isNameCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.' || c == '\''
           || c == '"';
}

// "array(...)", "np.array(...)", "numpy.array(...)", "matrix(...)" and so on,
// around a list, with an optional ", dtype=NAME" after it.
bool takeCallOpening(Cursor& cursor)
{
    // On failure the cursor may already be past the prefix or the name. Both callers allow for it:
    // looksLikeCall drops its cursor and readCall gives up.
    cursor.take("np.") || cursor.take("numpy.");
    if (!cursor.take("array") && !cursor.take("matrix"))
        return false;
    cursor.skipSpace();
    return cursor.take('(');
}

std::optional<PastedBlock> readCall(Cursor& cursor, const std::string& separator)
{
    if (!takeCallOpening(cursor))
        return std::nullopt;
    cursor.skipSpace();
    std::optional<PastedBlock> block = readBrackets(cursor, separator);
    if (!block)
        return std::nullopt;
    cursor.skipSpace();
    // After the comma only dtype is accepted. Its name, such as np.float64 or a quoted one, is
    // skipped and does not change the values.
    if (cursor.take(',')) {
        cursor.skipSpace();
        if (!cursor.take("dtype"))
            return std::nullopt;
        cursor.skipSpace();
        if (!cursor.take('='))
            return std::nullopt;
        cursor.skipSpace();
        if (!isNameCharacter(cursor.peek()))
            return std::nullopt;
        while (isNameCharacter(cursor.peek()))
            cursor.take(cursor.peek());
        cursor.skipSpace();
    }
    if (!cursor.take(')'))
        return std::nullopt;
    return block;
}

// ---- LaTeX ----

const std::array<std::string_view, 7> kLatexEnvironments = {"pmatrix", "bmatrix", "Bmatrix", "vmatrix",
                                                             "Vmatrix", "matrix",  "array"};

// Removes "\left(" ... "\right)" (any one-character delimiter, or an escaped
// one such as "\{"), around the whole text.
std::string_view withoutLeftRight(std::string_view text)
{
    if (!startsWith(text, "\\left"))
        return text;
    // The last "\right" is taken, so that pairs nested inside stay in the text.
    const std::size_t right = text.rfind("\\right");
    if (right == std::string_view::npos)
        return text;
    auto delimiterLength = [](std::string_view after) -> std::size_t {
        if (after.empty())
            return 0;
        return after[0] == '\\' ? std::min<std::size_t>(2, after.size()) : 1;
    };
    std::string_view after = text.substr(right + 6);
    // The closing delimiter must be all that follows "\right"; otherwise the pair does not enclose
    // the whole text, which is then returned unchanged.
    if (delimiterLength(after) != after.size() || after.empty())
        return text;
    std::string_view inner = text.substr(5, right - 5);
    const std::size_t opening = delimiterLength(inner);
    return opening == 0 ? text : trimSpace(inner.substr(opening));
}

// The body of "\begin{ENV} ... \end{ENV}" for a matrix environment (an
// array's column format skipped), the whole text when it has none;
// nothing for an environment of another kind.
std::optional<std::string_view> latexBody(std::string_view text)
{
    // "$$" is tried before "$", since a text in "$$" also starts and ends with "$" and would lose
    // only one on each side.
    for (auto [open, close] : {std::pair{"$$", "$$"}, {"$", "$"}, {"\\[", "\\]"}})
        if (text.size() >= 2 * std::string_view(open).size() && startsWith(text, open) && endsWith(text, close)) {
            text = trimSpace(text.substr(std::string_view(open).size(),
                                         text.size() - 2 * std::string_view(open).size()));
            break;
        }
    text = withoutLeftRight(text);
    if (!startsWith(text, "\\begin{"))
        return text;
    for (std::string_view environment : kLatexEnvironments) {
        const std::string opening = "\\begin{" + std::string(environment) + "}";
        const std::string closing = "\\end{" + std::string(environment) + "}";
        if (!startsWith(text, opening) || !endsWith(text, closing) || text.size() < opening.size() + closing.size())
            continue;
        Cursor body(text.substr(opening.size(), text.size() - opening.size() - closing.size()));
        if (environment == "array") {
            body.skipSpace();
            if (!body.take('{'))
                return std::nullopt;
            while (!body.atEnd() && body.peek() != '}')
                body.take(body.peek());
            if (!body.take('}'))
                return std::nullopt;
        }
        return body.rest();
    }
    return std::nullopt;
}

// One entry: a number, or "M \times 10^{E}" (also with \cdot, and a single
// exponent digit without braces), which becomes M followed by "E" and E.
std::optional<std::string> readLatexEntry(std::string_view entry, const std::string& separator)
{
    Cursor cursor(trimSpace(entry));
    std::optional<std::string> number = cursor.takeNumber(separator);
    if (!number)
        return std::nullopt;
    cursor.skipSpace();
    if (cursor.take("\\times") || cursor.take("\\cdot")) {
        cursor.skipSpace();
        if (!cursor.take("10"))
            return std::nullopt;
        cursor.skipSpace();
        if (!cursor.take('^'))
            return std::nullopt;
        cursor.skipSpace();
        std::string exponent = "E";
        // Without braces just one digit is raised, as in TeX: "10^12" leaves the "2" unread and is
        // refused by the end test. Signs and longer exponents need braces, so "1.5 \times
        // 10^{-10}" becomes "1,5E-10" with a "," separator.
        const bool braced = cursor.take('{');
        if (braced) {
            cursor.skipSpace();
            if (cursor.take('-'))
                exponent += '-';
            else if (cursor.take('+'))
                exponent += '+';
            const std::string_view digits = cursor.takeDigitText();
            cursor.skipSpace();
            if (digits.empty() || !cursor.take('}'))
                return std::nullopt;
            exponent += digits;
        } else {
            const char digit = cursor.peek();
            if (!isDigit(digit))
                return std::nullopt;
            cursor.take(digit);
            exponent += digit;
        }
        *number += exponent;
        cursor.skipSpace();
    }
    if (!cursor.atEnd())
        return std::nullopt;
    return number;
}

std::optional<PastedBlock> readLatex(std::string_view text, const std::string& separator)
{
    std::optional<std::string_view> body = latexBody(text);
    if (!body)
        return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = body->find("\\\\", start);
        // At the last line end is npos, which as a count takes everything left.
        lines.push_back(body->substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 2;
    }
    // A "\\" after the last row leaves a blank piece that is no row. A blank piece between rows
    // stays and makes the reading fail, as an empty entry is no number.
    while (!lines.empty() && trimSpace(lines.back()).empty())
        lines.pop_back();
    PastedBlock block;
    for (std::string_view line : lines) {
        line = trimSpace(line);
        while (startsWith(line, "\\hline"))
            line = trimSpace(line.substr(6));
        Row row;
        std::size_t start = 0;
        for (bool last = false; !last;) {
            const std::size_t end = line.find('&', start);
            last = end == std::string_view::npos;
            std::optional<std::string> entry =
                readLatexEntry(line.substr(start, last ? end : end - start), separator);
            if (!entry)
                return std::nullopt;
            row.push_back(std::move(*entry));
            // On the last pass end is npos and the sum wraps to 0, but the loop stops before start
            // is used again.
            start = end + 1;
        }
        block.rows.push_back(std::move(row));
    }
    return block;
}

// Only a guess: one "&" anywhere is enough, and readLatex then decides whether the text really has
// that form.
bool looksLikeLatex(std::string_view text)
{
    return text.find('&') != std::string_view::npos || text.find("\\\\") != std::string_view::npos
           || startsWith(text, "\\begin") || startsWith(text, "\\left") || startsWith(text, "\\[")
           || startsWith(text, "$");
}

bool looksLikeCall(std::string_view text)
{
    Cursor cursor(text);
    return takeCallOpening(cursor);
}

std::optional<PastedBlock> readWhole(std::string_view text, const std::string& separator,
                                     std::optional<PastedBlock> (*read)(Cursor&, const std::string&))
{
    Cursor cursor(text);
    std::optional<PastedBlock> block = read(cursor, separator);
    cursor.skipSpace();
    // Anything left after the closing bracket or parenthesis rejects the whole text.
    if (!block || !cursor.atEnd())
        return std::nullopt;
    return block;
}

int valueCount(const PastedBlock& block)
{
    int count = 0;
    for (const Row& row : block.rows)
        count += static_cast<int>(row.size());
    return count;
}

}  // namespace

// Blanks are kept and ";" does not split, so the cells come back as they were copied. An empty
// text gives a block without rows.
PastedBlock readGridCopy(std::string_view text) { return splitRows(text, '\t', false); }

std::optional<PastedBlock> readPastedBlock(std::string_view text, const std::string& separator)
{
    // The trimmed body serves to recognise and read the structured forms. Plain rows are read from
    // the untrimmed text, because trimming would strip leading tabs and with them empty first
    // cells: "\t5" is two cells.
    const std::string_view body = trimSpace(text);
    std::optional<PastedBlock> block;
    // Stays true when a form was recognised but could not be read, so that "[1 x]" without tabs
    // gives nothing instead of a row of text.
    bool structured = true;
    if (startsWith(body, "["))
        block = readWhole(body, separator, readBrackets);
    else if (looksLikeCall(body))
        block = readWhole(body, separator, readCall);
    else if (looksLikeLatex(body))
        block = readLatex(body, separator);
    else
        structured = false;
    // A spreadsheet's cells may hold brackets or ampersands: with tabs in
    // it, a text that is no bracket, list or LaTeX form is read as rows.
    if (!structured || (!block && text.find('\t') != std::string_view::npos))
        block = readLines(text);
    // A single value is not a block. Empty texts count, so "1" gives nothing while "1;" gives two
    // values.
    if (!block || valueCount(*block) < 2)
        return std::nullopt;
    return block;
}

}  // namespace matrices
