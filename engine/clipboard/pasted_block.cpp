// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/clipboard/pasted_block.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace matrices {

int PastedBlock::rowCount() const { return std::max(static_cast<int>(rows.size()), rowTotal); }

int PastedBlock::columnCount() const
{
    std::size_t longest = 0;
    for (const auto& row : rows)
        longest = std::max(longest, row.size());
    return std::max(static_cast<int>(longest), columnTotal);
}

namespace {

using Row = std::vector<std::string>;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) { return isBlank(c) || isLineEnd(c); }

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view text, std::string_view suffix)
{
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

// ---- Numbers, in every form ----

// The typographic minus, and the blanks that group digits.
constexpr std::string_view kMinus = "\u2212";
constexpr std::array<std::string_view, 2> kGroupingBlanks = {"\u00A0", "\u202F"};

// The length of a grouping blank at `pos` with a digit on each side, else 0.
std::size_t groupingBlankAt(std::string_view text, std::size_t pos)
{
    if (pos == 0 || !isDigit(text[pos - 1]))
        return 0;
    for (std::string_view blank : kGroupingBlanks)
        if (text.compare(pos, blank.size(), blank) == 0 && pos + blank.size() < text.size()
            && isDigit(text[pos + blank.size()]))
            return blank.size();
    return 0;
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The value with U+2212 as "-" and the grouping blanks inside it removed.
std::string withPlainSigns(std::string_view value)
{
    std::string plain;
    plain.reserve(value.size());
    for (std::size_t pos = 0; pos < value.size();) {
        if (static_cast<unsigned char>(value[pos]) < 0x80) {
            plain += value[pos++];
        } else if (value.compare(pos, kMinus.size(), kMinus) == 0) {
            plain += '-';
            pos += kMinus.size();
        } else if (const std::size_t blank = groupingBlankAt(value, pos)) {
            pos += blank;
        } else {
            plain += value[pos++];
        }
    }
    return plain;
}

// Whether a cell would read the value as a number with `mark` as its
// decimal mark: blanks around it, a sign, digits with at most one mark and
// at least one digit, an exponent letter with a sign and digits, each
// optional.
bool readsAsNumber(std::string_view value, std::string_view mark)
{
    std::size_t pos = 0;
    auto skip = [&](bool (*what)(char)) {
        std::size_t count = 0;
        for (; pos < value.size() && what(value[pos]); ++pos)
            ++count;
        return count;
    };
    auto isSign = [](char c) { return c == '+' || c == '-'; };
    auto isSpaceChar = [](char c) { return c == ' '; };
    skip(isSpaceChar);
    if (pos < value.size() && isSign(value[pos]))
        ++pos;
    std::size_t digits = skip(isDigit);
    if (value.compare(pos, mark.size(), mark) == 0) {
        pos += mark.size();
        digits += skip(isDigit);
    }
    if (digits == 0)
        return false;
    if (pos < value.size() && (value[pos] == 'e' || value[pos] == 'E')) {
        ++pos;
        if (pos < value.size() && isSign(value[pos]))
            ++pos;
        skip(isDigit);
    }
    skip(isSpaceChar);
    return pos == value.size();
}

std::string withSeparator(std::string value, std::string_view separator)
{
    const std::size_t mark = value.find('.');
    if (mark != std::string::npos)
        value.replace(mark, 1, separator);
    return value;
}

// ---- Blocks as a reading gives them ----

// Values row by row: the first kKeptRows rows of kKeptColumns values are
// kept, the size of the whole is counted, so that a text of any length
// costs the same memory.
class BlockBuilder {
public:
    void add(std::string value)
    {
        if (rows_ < PastedBlock::kKeptRows && column_ < PastedBlock::kKeptColumns) {
            if (column_ == 0)
                kept_.emplace_back();
            kept_.back().push_back(std::move(value));
        }
        ++column_;
        ++values_;
    }
    // Ends the row under way; a row without values is none.
    void endRow()
    {
        if (column_ == 0)
            return;
        ++rows_;
        columns_ = std::max(columns_, column_);
        column_ = 0;
    }
    long long valueCount() const { return values_; }
    PastedBlock block() &&
    {
        PastedBlock block;
        block.rows = std::move(kept_);
        block.rowTotal = rows_;
        block.columnTotal = columns_;
        return block;
    }

private:
    std::vector<Row> kept_;
    int rows_ = 0;
    int columns_ = 0;
    int column_ = 0;
    long long values_ = 0;
};

// ---- The bracket, list and LaTeX forms ----

// Reads a text from left to right; every `take` moves on only when it
// matched.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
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
        while (isBlank(peek()))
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
    bool takeMinus() { return take('-') || take(kMinus); }
    std::string_view takeDigitText()
    {
        const std::size_t start = pos_;
        while (isDigit(peek()))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // Digits, grouping blanks between them left out.
    std::size_t takeGroupedDigits(std::string& into)
    {
        std::size_t count = 0;
        while (true) {
            if (isDigit(peek())) {
                into += text_[pos_++];
                ++count;
            } else if (const std::size_t blank = count > 0 ? groupingBlankAt(text_, pos_) : 0) {
                pos_ += blank;
            } else {
                return count;
            }
        }
    }
    // A decimal number with "." as its mark: a sign, digits with at most one
    // mark and at least one digit, then an exponent with at least one digit.
    // Gives its text with the mark replaced by `separator`.
    std::optional<std::string> takeNumber(const std::string& separator)
    {
        const std::size_t start = pos_;
        std::string number;
        if (take('+'))
            number += '+';
        else if (takeMinus())
            number += '-';
        std::size_t digits = takeGroupedDigits(number);
        if (take('.')) {
            number += separator;
            digits += takeGroupedDigits(number);
        }
        if (digits == 0) {
            pos_ = start;
            return std::nullopt;
        }
        const std::size_t beforeExponent = pos_;
        const std::size_t mantissaLength = number.size();
        if (peek() == 'e' || peek() == 'E') {
            number += text_[pos_++];
            if (take('+'))
                number += '+';
            else if (takeMinus())
                number += '-';
            const std::string_view exponent = takeDigitText();
            number += exponent;
            if (exponent.empty()) {
                pos_ = beforeExponent;
                number.resize(mantissaLength);
            }
        }
        return number;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

using FormReader = bool (*)(Cursor&, const std::string&, BlockBuilder&);

// A number must end where a separator of the form or the end of a row
// begins: "1-2" or "1x" is no value.
bool endsValue(char c) { return c == '\0' || isSpace(c) || c == ',' || c == ';' || c == ']'; }

// "[1 2; 3 4]", "[1, 2; 3, 4]", rows also separated by line ends; a final
// ";" after the bracket is allowed.
bool readOctave(Cursor& cursor, const std::string& separator, BlockBuilder& block)
{
    bool afterValue = false;
    if (!cursor.take('['))
        return false;
    while (true) {
        cursor.skipBlanks();
        const char c = cursor.peek();
        if (cursor.atEnd())
            return false;
        if (cursor.take(']')) {
            block.endRow();
            break;
        }
        if (c == ';' || isLineEnd(c)) {
            cursor.take(c);
            block.endRow();
            afterValue = false;
        } else if (c == ',') {
            if (!afterValue)
                return false;
            cursor.take(c);
            afterValue = false;
        } else {
            std::optional<std::string> number = cursor.takeNumber(separator);
            if (!number || !endsValue(cursor.peek()))
                return false;
            block.add(std::move(*number));
            afterValue = true;
        }
    }
    cursor.skipSpace();
    cursor.take(';');
    return true;
}

// "[1, 2]" or "[1. 2.]": numbers separated by commas or blanks, one row.
bool readList(Cursor& cursor, const std::string& separator, BlockBuilder& block)
{
    if (!cursor.take('['))
        return false;
    while (true) {
        cursor.skipSpace();
        if (cursor.take(']')) {
            block.endRow();
            return true;
        }
        std::optional<std::string> number = cursor.takeNumber(separator);
        if (!number || !endsValue(cursor.peek()))
            return false;
        block.add(std::move(*number));
        cursor.skipSpace();
        if (cursor.take(',')) {
            cursor.skipSpace();
            if (cursor.peek() == ',')
                return false;
        }
    }
}

// "[[1, 2], [3, 4]]", the inner lists separated by commas or blanks.
bool readNestedList(Cursor& cursor, const std::string& separator, BlockBuilder& block)
{
    if (!cursor.take('['))
        return false;
    while (true) {
        cursor.skipSpace();
        if (cursor.take(']'))
            return true;
        if (!readList(cursor, separator, block))
            return false;
        cursor.skipSpace();
        cursor.take(',');
    }
}

bool readBrackets(Cursor& cursor, const std::string& separator, BlockBuilder& block)
{
    Cursor ahead = cursor;
    ahead.take('[');
    ahead.skipSpace();
    return ahead.peek() == '[' ? readNestedList(cursor, separator, block) : readOctave(cursor, separator, block);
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
    cursor.take("np.") || cursor.take("numpy.");
    if (!cursor.take("array") && !cursor.take("matrix"))
        return false;
    cursor.skipSpace();
    return cursor.take('(');
}

bool readCall(Cursor& cursor, const std::string& separator, BlockBuilder& block)
{
    if (!takeCallOpening(cursor))
        return false;
    cursor.skipSpace();
    if (!readBrackets(cursor, separator, block))
        return false;
    cursor.skipSpace();
    if (cursor.take(',')) {
        cursor.skipSpace();
        if (!cursor.take("dtype"))
            return false;
        cursor.skipSpace();
        if (!cursor.take('='))
            return false;
        cursor.skipSpace();
        if (!isNameCharacter(cursor.peek()))
            return false;
        while (isNameCharacter(cursor.peek()))
            cursor.take(cursor.peek());
        cursor.skipSpace();
    }
    if (!cursor.take(')'))
        return false;
    cursor.skipSpace();
    cursor.take(';');
    return true;
}

// ---- LaTeX ----

const std::array<std::string_view, 8> kLatexEnvironments = {"pmatrix", "bmatrix", "Bmatrix", "vmatrix",
                                                             "Vmatrix", "matrix",  "smallmatrix", "array"};

// Removes "\left(" ... "\right)" (any one-character delimiter, or an escaped
// one such as "\{"), around the whole text.
std::string_view withoutLeftRight(std::string_view text)
{
    if (!startsWith(text, "\\left"))
        return text;
    const std::size_t right = text.rfind("\\right");
    if (right == std::string_view::npos)
        return text;
    auto delimiterLength = [](std::string_view after) -> std::size_t {
        if (after.empty())
            return 0;
        return after[0] == '\\' ? std::min<std::size_t>(2, after.size()) : 1;
    };
    std::string_view after = text.substr(right + 6);
    if (delimiterLength(after) != after.size() || after.empty())
        return text;
    std::string_view inner = text.substr(5, right - 5);
    const std::size_t opening = delimiterLength(inner);
    return opening == 0 ? text : trimSpace(inner.substr(opening));
}

// The text inside the math delimiters or equation environment around it.
std::string_view withoutMathDelimiters(std::string_view text)
{
    const std::pair<std::string_view, std::string_view> delimiters[] = {
        {"$$", "$$"},
        {"$", "$"},
        {"\\[", "\\]"},
        {"\\begin{equation*}", "\\end{equation*}"},
        {"\\begin{equation}", "\\end{equation}"},
    };
    for (auto [open, close] : delimiters)
        if (text.size() >= open.size() + close.size() && startsWith(text, open) && endsWith(text, close))
            return trimSpace(text.substr(open.size(), text.size() - open.size() - close.size()));
    return text;
}

// The body of "\begin{ENV} ... \end{ENV}" for a matrix environment (an
// array's column format skipped), the whole text when it has none;
// nothing for an environment of another kind.
std::optional<std::string_view> latexBody(std::string_view text)
{
    text = withoutLeftRight(withoutMathDelimiters(text));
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
// exponent digit without braces), which becomes M followed by "E" and E. A
// number with an exponent of its own takes no power of ten.
std::optional<std::string> readLatexEntry(std::string_view entry, const std::string& separator)
{
    Cursor cursor(trimSpace(entry));
    std::optional<std::string> number = cursor.takeNumber(separator);
    if (!number)
        return std::nullopt;
    cursor.skipSpace();
    if (cursor.take("\\times") || cursor.take("\\cdot")) {
        if (number->find_first_of("eE") != std::string::npos)
            return std::nullopt;
        cursor.skipSpace();
        if (!cursor.take("10"))
            return std::nullopt;
        cursor.skipSpace();
        if (!cursor.take('^'))
            return std::nullopt;
        cursor.skipSpace();
        std::string exponent = "E";
        const bool braced = cursor.take('{');
        if (braced) {
            cursor.skipSpace();
            if (cursor.takeMinus())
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

// The rows of a LaTeX body, split at "\\" and "&"; empty rows only at its
// end.
bool readLatex(std::string_view text, const std::string& separator, BlockBuilder& block)
{
    const std::optional<std::string_view> body = latexBody(text);
    if (!body)
        return false;
    bool emptyRowSeen = false;
    for (std::size_t start = 0; start != std::string_view::npos;) {
        const std::size_t end = body->find("\\\\", start);
        std::string_view line = trimSpace(body->substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : end + 2;
        while (startsWith(line, "\\hline"))
            line = trimSpace(line.substr(6));
        if (line.empty()) {
            emptyRowSeen = true;
            continue;
        }
        if (emptyRowSeen)
            return false;
        for (std::size_t entryStart = 0; entryStart != std::string_view::npos;) {
            const std::size_t entryEnd = line.find('&', entryStart);
            std::optional<std::string> entry = readLatexEntry(
                line.substr(entryStart, entryEnd == std::string_view::npos ? entryEnd : entryEnd - entryStart),
                separator);
            if (!entry)
                return false;
            block.add(std::move(*entry));
            entryStart = entryEnd == std::string_view::npos ? entryEnd : entryEnd + 1;
        }
        block.endRow();
    }
    return true;
}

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

// "NAME = " before a bracket, list or LaTeX form.
std::string_view withoutAssignment(std::string_view text)
{
    std::size_t pos = 0;
    auto isNameStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (text.empty() || !isNameStart(text[0]))
        return text;
    while (pos < text.size() && (isNameStart(text[pos]) || isDigit(text[pos])))
        ++pos;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos >= text.size() || text[pos] != '=' || (pos + 1 < text.size() && text[pos + 1] == '='))
        return text;
    const std::string_view rest = trimSpace(text.substr(pos + 1));
    return startsWith(rest, "[") || looksLikeCall(rest) || looksLikeLatex(rest) ? rest : text;
}

// The LaTeX form, with a ";" after it as an assignment ends.
bool readLatexStatement(std::string_view text, const std::string& separator, BlockBuilder& block)
{
    if (endsWith(text, ";") && !endsWith(text, "\\;"))
        text = trimSpace(text.substr(0, text.size() - 1));
    return readLatex(text, separator, block);
}

// A whole text in a bracket, list or LaTeX form; nothing when it is in none.
std::optional<BlockBuilder> readStructured(std::string_view text, const std::string& separator)
{
    text = withoutAssignment(text);
    BlockBuilder block;
    if (startsWith(text, "[") || looksLikeCall(text)) {
        Cursor cursor(text);
        const FormReader read = startsWith(text, "[") ? readBrackets : readCall;
        if (!read(cursor, separator, block))
            return std::nullopt;
        cursor.skipSpace();
        if (!cursor.atEnd())
            return std::nullopt;
        return block;
    }
    if (looksLikeLatex(text) && readLatexStatement(text, separator, block))
        return block;
    return std::nullopt;
}

// A text that reads as no form but that a user meant as a matrix.
bool looksLikeMatrix(std::string_view text)
{
    text = withoutAssignment(text);
    return startsWith(text, "[") || looksLikeCall(text) || startsWith(text, "\\begin")
           || startsWith(text, "\\left");
}

// ---- Rows on lines ----

// The lines of a text one by one (LF, CRLF or CR).
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text), done_(text.empty()) {}

    // The next line, or nothing after the last.
    std::optional<std::string_view> next()
    {
        if (done_)
            return std::nullopt;
        std::size_t end = pos_;
        const char* const data = text_.data();
        while (end < text_.size() && (data[end] > '\r' || !isLineEnd(data[end])))
            ++end;
        const std::string_view line = text_.substr(pos_, end - pos_);
        if (end == text_.size()) {
            done_ = true;
        } else {
            pos_ = end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
        }
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool done_;
};

bool isBlankLine(std::string_view line) { return trimmed(line, isBlank).empty(); }

// The text from its first line that holds more than blanks to the end of
// its last one; only the blank lines around it are looked at.
std::string_view withoutBlankLines(std::string_view text)
{
    const std::size_t lastCharacter = text.find_last_not_of(" \t\r\n");
    if (lastCharacter == std::string_view::npos)
        return {};
    std::size_t end = lastCharacter + 1;
    while (end < text.size() && !isLineEnd(text[end]))
        ++end;
    const std::size_t firstCharacter = text.find_first_not_of(" \t\r\n");
    std::size_t start = firstCharacter;
    while (start > 0 && !isLineEnd(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

// A first line "NAME =" alone, as Octave shows a variable, and the blank
// lines after it.
std::string_view withoutNameLine(std::string_view text)
{
    Lines lines(text);
    const std::optional<std::string_view> first = lines.next();
    const std::string_view name = trimmed(*first, isBlank);
    if (name.size() < 2 || name.back() != '=' || first->size() == text.size())
        return text;
    const std::string_view variable = trimmed(name.substr(0, name.size() - 1), isBlank);
    auto isNameCharacterOf = [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    if (variable.empty() || isDigit(variable[0]) || !std::all_of(variable.begin(), variable.end(), isNameCharacterOf))
        return text;
    return withoutBlankLines(text.substr(first->size()));
}

// Whole lines are values; Numbers, only when each is a number with the
// separator.
enum class Split { Tabs, Semicolons, Commas, Blanks, Whole, Numbers };

bool isQuoted(std::string_view value) { return value.size() >= 2 && value.front() == '"' && value.back() == '"'; }

// A quoted field's text: the quotes around it go, a doubled one inside
// stands for one.
std::string unquoted(std::string_view value)
{
    std::string inner;
    for (std::size_t pos = 1; pos + 1 < value.size(); ++pos) {
        inner += value[pos];
        if (value[pos] == '"' && value[pos + 1] == '"' && pos + 2 < value.size())
            ++pos;
    }
    return inner;
}

// Calls `field` with each value of a line (a view, valid during the call),
// blanks around it removed.
template <typename Field>
void splitLine(std::string_view line, Split split, Field&& field)
{
    switch (split) {
    case Split::Whole:
    case Split::Numbers: field(trimBlanks(line)); return;
    case Split::Blanks:
        for (std::size_t pos = 0; pos < line.size();) {
            while (pos < line.size() && isBlank(line[pos]))
                ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && !isBlank(line[pos]))
                ++pos;
            if (pos > start)
                field(line.substr(start, pos - start));
        }
        return;
    case Split::Tabs:
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find('\t', start);
            field(trimBlanks(line.substr(start, end == std::string_view::npos ? end : end - start)));
            if (end == std::string_view::npos)
                return;
            start = end + 1;
        }
    case Split::Semicolons:
    case Split::Commas: {
        const char separator = split == Split::Commas ? ',' : ';';
        bool quoted = false;
        std::size_t start = 0;
        for (std::size_t pos = 0; pos <= line.size(); ++pos) {
            if (pos < line.size() && line[pos] == '"')
                quoted = !quoted;
            if (pos == line.size() || (!quoted && line[pos] == separator)) {
                const std::string_view value = trimBlanks(line.substr(start, pos - start));
                if (isQuoted(value))
                    field(std::string_view(unquoted(value)));
                else
                    field(value);
                start = pos + 1;
            }
        }
        return;
    }
    }
}

std::size_t fieldCount(std::string_view line, Split split)
{
    std::size_t count = 0;
    splitLine(line, split, [&](std::string_view) { ++count; });
    return count;
}

// A line of labels (no value a number) or of the column numbers 0, 1, 2...
bool isColumnHeader(std::string_view line, Split split)
{
    bool labels = true;
    bool counting = true;
    int column = 0;
    splitLine(line, split, [&](std::string_view value) {
        labels = labels && !readsAsNumber(value, ".") && !readsAsNumber(value, ",");
        counting = counting && value == std::to_string(column++);
    });
    return labels || counting;
}

// What the values of one part of a table are: the corner (first row and
// column), the top (the rest of the first row), the side (the rest of the
// first column) or the body.
struct Part {
    bool any = false;
    bool filled = false;          // a value is not empty
    bool allLocale = true;        // every filled value a number with the separator
    bool allDot = true;           // every filled value a number with "."
    bool anyNumber = false;
    bool allLabels = true;        // every value filled and no number
    bool allFilled = true;
    bool allCounting = true;      // every value its place's number from 0
    int lastFilledColumn = -1;

    void add(std::string_view value, int column, long long place, const std::string& separator)
    {
        any = true;
        if (value.empty()) {
            allFilled = false;
            allLabels = false;
            allCounting = false;
            return;
        }
        filled = true;
        lastFilledColumn = std::max(lastFilledColumn, column);
        allCounting = allCounting && value == std::to_string(place);
        bool locale = readsAsNumber(value, separator);
        bool dot = readsAsNumber(value, ".");
        if (!locale && !dot && !isAscii(value)) {
            const std::string plain = withPlainSigns(value);
            locale = readsAsNumber(plain, separator);
            dot = readsAsNumber(plain, ".");
        }
        allLocale = allLocale && locale;
        allDot = allDot && dot;
        if (locale || dot) {
            anyNumber = true;
            allLabels = false;
        }
    }
    void merge(const Part& other)
    {
        any = any || other.any;
        filled = filled || other.filled;
        allLocale = allLocale && other.allLocale;
        allDot = allDot && other.allDot;
        anyNumber = anyNumber || other.anyNumber;
        lastFilledColumn = std::max(lastFilledColumn, other.lastFilledColumn);
    }
};

// Rows on lines as they come, kept as a BlockBuilder keeps them, with what
// is needed to leave out a header and an index and to turn "." into the
// separator once every value has been seen.
class LineTable {
public:
    explicit LineTable(const std::string& separator) : separator_(separator) {}

    void add(std::string_view value)
    {
        Part& part = row_ == 0 ? (column_ == 0 ? corner_ : top_) : (column_ == 0 ? side_ : body_);
        part.add(value, column_, column_ == 0 ? row_ - 1 : column_ - 1, separator_);
        if (row_ < PastedBlock::kKeptRows && column_ < PastedBlock::kKeptColumns) {
            if (column_ == 0)
                kept_.emplace_back();
            kept_.back().emplace_back(value);
        }
        ++column_;
    }
    void endRow()
    {
        ++row_;
        column_ = 0;
    }

    // Whether the values so far already rule the block out: with
    // `numbersOnly`, a value of the body, which is always kept, that is no
    // number or numbers with both marks; with `localeNumbersOnly`, a value
    // that is no number with the separator.
    bool ruledOut(bool numbersOnly, bool localeNumbersOnly) const
    {
        if (localeNumbersOnly)
            for (const Part* part : {&corner_, &top_, &side_, &body_})
                if (!part->allLocale || !part->allFilled)
                    return true;
        return numbersOnly && !body_.allLocale && !body_.allDot;
    }

    // The block, or nothing when it is ruled out, or when `numbersOnly` and
    // a value it keeps is no number.
    std::optional<PastedBlock> block(bool numbersOnly, bool localeNumbersOnly) &&
    {
        if (ruledOut(numbersOnly, localeNumbersOnly))
            return std::nullopt;
        const bool header = row_ >= 2 && (side_.anyNumber || body_.anyNumber)
                            && ((!corner_.anyNumber && !top_.anyNumber && (corner_.filled || top_.filled))
                                || (!corner_.filled && top_.any && top_.allCounting));
        const bool index = body_.anyNumber && side_.any
                           && ((side_.allLabels && (header || corner_.allLabels))
                               || (header && !corner_.filled && side_.allCounting));
        Part kept = body_;
        if (!header)
            kept.merge(top_);
        if (!index)
            kept.merge(side_);
        if (!header && !index)
            kept.merge(corner_);
        if (numbersOnly && !(kept.anyNumber && (kept.allLocale || kept.allDot)))
            return std::nullopt;
        const bool toSeparator = separator_ != "." && kept.allDot;
        const int firstColumn = index ? 1 : 0;
        const int lastColumn = kept.lastFilledColumn;
        PastedBlock block;
        block.headerLeftOut = header;
        block.indexLeftOut = index;
        block.rowTotal = row_ - (header ? 1 : 0);
        block.columnTotal = std::max(0, lastColumn + 1 - firstColumn);
        for (std::size_t i = header ? 1 : 0; i < kept_.size(); ++i) {
            Row row;
            for (int j = firstColumn; j <= lastColumn && j < static_cast<int>(kept_[i].size()); ++j)
                row.push_back(cellText(std::move(kept_[i][j]), toSeparator));
            block.rows.push_back(std::move(row));
        }
        return block;
    }

private:
    // A value that reads as a number with its signs and grouping made plain
    // lands so; any other as it stands.
    std::string cellText(std::string value, bool toSeparator) const
    {
        std::string plain = withPlainSigns(value);
        if (readsAsNumber(plain, separator_) || readsAsNumber(plain, "."))
            return toSeparator ? withSeparator(std::move(plain), separator_) : plain;
        return value;
    }

    const std::string& separator_;
    std::vector<Row> kept_;
    Part corner_, top_, side_, body_;
    long long row_ = 0;
    int column_ = 0;
};

// The rows of `text` split so; blank lines between rows are rows of one
// empty value, except between aligned numbers and comma-separated ones.
std::optional<PastedBlock> readRows(std::string_view text, Split split, const std::string& separator)
{
    const bool numbersOnly = split == Split::Commas || split == Split::Blanks;
    LineTable table(separator);
    Lines lines(text);
    // A header over aligned columns has no corner: pandas prints its column
    // labels or numbers over all but the index.
    if (split == Split::Blanks) {
        Lines ahead(text);
        const std::string_view first = *ahead.next();
        const std::optional<std::string_view> second = ahead.next();
        if (second && fieldCount(first, split) + 1 == fieldCount(*second, split) && isColumnHeader(first, split))
            table.add({});
    }
    for (std::optional<std::string_view> line; (line = lines.next());) {
        if (numbersOnly && isBlankLine(*line))
            continue;
        splitLine(*line, split, [&](std::string_view value) { table.add(value); });
        table.endRow();
        if (table.ruledOut(numbersOnly, split == Split::Numbers))
            return std::nullopt;
    }
    return std::move(table).block(numbersOnly, split == Split::Numbers);
}

bool everyLine(std::string_view text, bool (*holds)(std::string_view))
{
    Lines lines(text);
    for (std::optional<std::string_view> line; (line = lines.next());)
        if (!holds(*line))
            return false;
    return true;
}

bool hasCommaOutsideQuotes(std::string_view line)
{
    return isBlankLine(line) || fieldCount(line, Split::Commas) >= 2;
}

bool isOneWord(std::string_view line)
{
    return trimBlanks(line).find(' ') == std::string_view::npos;
}

long long valueCount(const PastedBlock& block)
{
    if (block.rowCount() > PastedBlock::kKeptRows || block.columnCount() > PastedBlock::kKeptColumns)
        return static_cast<long long>(block.rowCount()) * block.columnCount();
    long long count = 0;
    for (const Row& row : block.rows)
        count += static_cast<long long>(row.size());
    return count;
}

PastedText asBlock(PastedBlock block, std::string_view line)
{
    PastedText text;
    if (valueCount(block) >= 2) {
        text.kind = PastedText::Kind::Block;
        text.block = std::move(block);
    } else {
        text.oneText = std::string(line);
        for (const Row& row : block.rows)
            if (!row.empty())
                text.oneText = row.front();
    }
    return text;
}

// The rows of a text of several lines in none of the bracket, list or
// LaTeX forms.
std::optional<PastedBlock> readLineForms(std::string_view text, const std::string& separator)
{
    if (text.find('\t') != std::string_view::npos)
        return readRows(text, Split::Tabs, separator);
    if (text.find(';') != std::string_view::npos)
        return readRows(text, Split::Semicolons, separator);
    if (std::optional<PastedBlock> block = readRows(text, Split::Numbers, separator))
        return block;
    if (everyLine(text, hasCommaOutsideQuotes))
        if (std::optional<PastedBlock> block = readRows(text, Split::Commas, separator))
            return block;
    if (std::optional<PastedBlock> block = readRows(text, Split::Blanks, separator))
        return block;
    if (everyLine(text, isOneWord))
        return readRows(text, Split::Whole, separator);
    return std::nullopt;
}

}  // namespace

PastedBlock readGridCopy(std::string_view text)
{
    while (!text.empty() && isLineEnd(text.back()))
        text.remove_suffix(1);
    BlockBuilder block;
    Lines lines(text);
    for (std::optional<std::string_view> line; (line = lines.next());) {
        for (std::size_t start = 0;;) {
            const std::size_t end = line->find('\t', start);
            block.add(std::string(line->substr(start, end == std::string_view::npos ? end : end - start)));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        block.endRow();
    }
    return std::move(block).block();
}

std::string_view pastedLine(std::string_view text)
{
    const std::string_view line = withoutBlankLines(text);
    return line.find_first_of("\r\n") == std::string_view::npos ? line : text;
}

PastedText readPastedText(std::string_view text, const std::string& separator)
{
    const std::string_view lines = withoutBlankLines(text);
    const std::string_view body = trimSpace(lines);
    if (std::optional<BlockBuilder> block = readStructured(body, separator)) {
        if (block->valueCount() >= 2)
            return asBlock(std::move(*block).block(), lines);
        PastedText one;
        one.oneText = std::string(lines);
        return one;
    }
    const bool oneLine = lines.find_first_of("\r\n") == std::string_view::npos;
    std::optional<PastedBlock> block;
    if (!oneLine)
        block = readLineForms(withoutNameLine(lines), separator);
    else if (lines.find_first_of("\t;") != std::string_view::npos)
        block = readLineForms(lines, separator);
    if (block)
        return asBlock(std::move(*block), lines);
    PastedText result;
    if (!oneLine || looksLikeMatrix(body))
        result.kind = PastedText::Kind::Unreadable;
    else
        result.oneText = std::string(lines);
    return result;
}

}  // namespace matrices
