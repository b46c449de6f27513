// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/numbers/matrix.h"

namespace matrices {

// The 76 text fields of the worksheet, by index: grid M (a11..a55) 0..24,
// grid N (b11..b55) 25..49, grid R (R11..R55) 50..74, the message line 75.
enum class Grid { M = 0, N = 1, R = 2 };

constexpr int kFieldCount = 76;
constexpr int kEdit1 = 75;

// Index of cell (i, j), row and column from 1 to 5, of a grid.
constexpr int cellIndex(Grid grid, int i, int j)
{
    return static_cast<int>(grid) * 25 + elementIndex(i, j);
}

// "a11", ..., "b55", ..., "R55", "Edit1".
std::string fieldName(int field);
std::optional<int> fieldIndex(std::string_view name);

// The three operations by which the engine reaches the texts. A text read is
// a view that stays valid until that field is read again or written.
class CellAccess {
public:
    virtual ~CellAccess() = default;
    virtual std::string_view text(int field) const = 0;
    // The text is copied: a view of a buffer that the caller reuses will do.
    virtual void setText(int field, std::string_view text) = 0;
    virtual void clearMessage() = 0;
};

// A plain store of the 76 texts, all empty at first, each held as its bytes,
// so that a write is a plain copy.
class TextStore : public CellAccess {
public:
    std::string_view text(int field) const override
    {
        const std::vector<char>& stored = texts_.at(field);
        return {stored.data(), stored.size()};
    }
    // A text written where a longer one stood reuses its room.
    void setText(int field, std::string_view text) override { texts_.at(field).assign(text.begin(), text.end()); }
    void clearMessage() override { texts_[kEdit1].clear(); }

private:
    std::array<std::vector<char>, kFieldCount> texts_;
};

}  // namespace matrices
