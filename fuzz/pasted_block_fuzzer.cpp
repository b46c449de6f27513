// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted texts of arbitrary bytes read as blocks and pasted into grid M or N.
// The first byte picks the decimal separator, the second the start cell.
//
// Properties: reading a text never fails; a block holds at least two values,
// none of them with a line end; a paste either writes nothing and fails with
// the one failure of a block too big, exactly when the block runs past the
// grid, or writes each value into its own cell and changes no other text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "block_paste.h"
#include "cells.h"
#include "failure.h"
#include "fuzz_check.h"
#include "pasted_block.h"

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

    const std::optional<matrices::PastedBlock> block = matrices::readPastedBlock(text, matrices::SeparateurDecimal());
    if (!block)
        return 0;
    int values = 0;
    for (const auto& row : block->rows)
        for (const std::string& value : row) {
            ++values;
            if (value.find_first_of("\r\n") != std::string::npos)
                fail("no value holds a line end", text);
        }
    if (values < 2)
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
