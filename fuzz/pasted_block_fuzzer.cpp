// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted texts of arbitrary bytes read as blocks and pasted into grid M or N.
// The first byte picks the decimal separator, the second the start cell.
//
// Properties: reading a text never fails; a block holds at least two values,
// none of them with a line end, and keeps no more rows and columns than can
// land while its size counts them all; a paste either writes nothing and
// fails with the one failure of a block too big, exactly when the block runs
// past the grid, or writes each value into its own cell and changes no other
// text; a single line pasted into one field loses only the line ends and
// blank lines around it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clipboard/block_paste.h"
#include "engine/worksheet/cells.h"
#include "engine/worksheet/failure.h"
#include "fuzz_check.h"
#include "engine/clipboard/pasted_block.h"

namespace {

using matrices::fuzz::fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    matrices::fuzz::chooseSeparator(data[0]);
    const int start = data[1] % 50;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::string_view line = matrices::pastedLine(text);
    if (line.size() != text.size()
        && (line.find_first_of("\r\n") != std::string_view::npos || text.find(line) == std::string::npos))
        fail("a pasted line is the text without the line ends around it", text);

    const matrices::PastedText pasted = matrices::readPastedText(text, matrices::SeparateurDecimal());
    if (pasted.kind != matrices::PastedText::Kind::Block)
        return 0;
    const matrices::PastedBlock* block = &pasted.block;
    if (block->rows.size() > static_cast<std::size_t>(matrices::PastedBlock::kKeptRows)
        || block->rowCount() < static_cast<int>(block->rows.size()))
        fail("a block keeps the rows that can land and counts them all", text);
    long long values = 0;
    for (const auto& row : block->rows) {
        if (row.size() > static_cast<std::size_t>(matrices::PastedBlock::kKeptColumns)
            || block->columnCount() < static_cast<int>(row.size()))
            fail("a block keeps the columns that can land and counts them all", text);
        for (const std::string& value : row) {
            ++values;
            if (value.find_first_of("\r\n") != std::string::npos)
                fail("no value holds a line end", text);
        }
    }
    if (values < 2 && block->rowCount() <= matrices::PastedBlock::kKeptRows
        && block->columnCount() <= matrices::PastedBlock::kKeptColumns)
        fail("a block holds at least two values", text);

    matrices::TextStore cells;
    for (int field = 0; field < matrices::kFieldCount; ++field)
        cells.setText(field, "before");
    matrices::TextStore expected = cells;
    const int firstRow = start % 25 / 5;
    const int firstColumn = start % 5;
    const bool fits = firstRow + block->rowCount() <= 5 && firstColumn + block->columnCount() <= 5;
    if (fits != matrices::blockFits(start, *block))
        fail("a block fits exactly when it stays inside the grid", text);
    if (fits)
        for (int i = 0; i < block->rowCount(); ++i)
            for (std::size_t j = 0; j < block->rows[i].size(); ++j)
                expected.setText(start + 5 * i + static_cast<int>(j), block->rows[i][j]);
    try {
        matrices::pasteBlock(cells, start, *block);
        if (!fits)
            fail("a block too big fails", text);
    } catch (const matrices::Failure& failure) {
        if (fits || failure.message().rfind("Le bloc collé (", 0) != 0)
            fail("only a block too big fails, with its own failure", text);
    }
    for (int field = 0; field < matrices::kFieldCount; ++field)
        if (cells.text(field) != expected.text(field))
            fail("a paste writes each value into its own cell and nothing else", text);
    return 0;
}
