// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/history/saved_worksheet.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

namespace matrices {

namespace {

// Turns the whole worksheet into one text and reads it back. Writer and reader walk the same
// sequence: the first line, the field texts in field order, then the matrices and single numbers
// in the order of two shared variable tables, so a change on one side needs the same change on the
// other. The reader works on a view that shrinks from the front, and each part either matches its
// exact form or ends the reading with nothing. The state is returned only once the last byte has
// been used.
constexpr std::string_view kFirstLine = "matrices5x5 worksheet 1\n";

// Copying the bytes keeps what a decimal form could lose, such as the sign of a negative zero.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void appendValue(std::string& saved, double value)
{
    char digits[16];
    const std::uint64_t bits = bitsOf(value);
    // The shift runs from 60 down to 0, so the highest four bits come first and leading zeros are
    // kept: 1.0 gives 3ff0000000000000.
    for (int k = 0; k < 16; ++k)
        digits[k] = "0123456789abcdef"[(bits >> (60 - 4 * k)) & 0xF];
    saved.append(digits, sizeof digits);
    saved += '\n';
}

// Reads a saved text from its start, each part taken off as it is read.
class Reader {
public:
    // Only a view is held, so the saved text must outlive the reader and the views it hands out.
    explicit Reader(std::string_view saved) : rest_(saved) {}

    bool skip(std::string_view expected)
    {
        if (rest_.substr(0, expected.size()) != expected)
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // A decimal or hexadecimal number ending its line.
    template <typename Number>
    std::optional<Number> line(int base)
    {
        Number number{};
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number, base);
        // The end of the text is tested before the byte at end is looked at, so a number cut off
        // without its line feed is refused and nothing past the text is read. A number too large
        // for its type is refused through error.
        if (error != std::errc() || end == rest_.data() || end == rest_.data() + rest_.size() || *end != '\n')
            return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()) + 1);
        return number;
    }

    std::optional<std::string_view> bytes(std::size_t length)
    {
        if (rest_.size() < length)
            return std::nullopt;
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::optional<double> value()
    {
        // The number parser alone would also take capitals or fewer digits, so the first 16
        // characters are checked before it runs.
        const std::string_view digits = rest_.substr(0, 16);
        if (digits.size() < 16 || digits.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            return std::nullopt;
        const std::optional<std::uint64_t> bits = line<std::uint64_t>(16);
        if (!bits)
            return std::nullopt;
        double value;
        std::memcpy(&value, &*bits, sizeof value);
        return value;
    }

    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace

std::string savedWorksheet(const CellAccess& cells, const Worksheet& sheet)
{
    std::string saved(kFirstLine);
    for (int field = 0; field < kFieldCount; ++field) {
        const std::string_view text = cells.text(field);
        // With the length in front, a text may itself hold line feeds: "1,5" is saved as 3, a line
        // feed, 1,5 and a line feed, and an empty text as 0 and two line feeds.
        saved += std::to_string(text.size());
        saved += '\n';
        saved += text;
        saved += '\n';
    }
    const NumericState& numbers = sheet.numericState();
    for (const MatrixVariable& variable : kMatrixVariables)
        for (const double value : numbers.*variable.member)
            appendValue(saved, value);
    for (const NumberVariable& variable : kNumberVariables)
        appendValue(saved, numbers.*variable.member);
    return saved;
}

std::optional<WorksheetState> readSavedWorksheet(std::string_view saved)
{
    Reader reader(saved);
    if (!reader.skip(kFirstLine))
        return std::nullopt;
    WorksheetState state{};
    for (auto& text : state.texts) {
        const std::optional<std::size_t> length = reader.line<std::size_t>(10);
        // A length beyond what is left gives nothing here, before any storage is taken for the
        // text.
        const std::optional<std::string_view> bytes = length ? reader.bytes(*length) : std::nullopt;
        if (!bytes || !reader.skip("\n"))
            return std::nullopt;
        text = std::make_shared<const std::string>(*bytes);
    }
    for (const MatrixVariable& variable : kMatrixVariables)
        for (double& value : state.numbers.*variable.member) {
            const std::optional<double> read = reader.value();
            if (!read)
                return std::nullopt;
            value = *read;
        }
    for (const NumberVariable& variable : kNumberVariables) {
        const std::optional<double> read = reader.value();
        if (!read)
            return std::nullopt;
        state.numbers.*variable.member = *read;
    }
    if (!reader.atEnd())
        return std::nullopt;
    return state;
}

}  // namespace matrices
