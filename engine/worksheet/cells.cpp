// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/cells.h"

namespace matrices {

std::string fieldName(int field)
{
    if (field == kEdit1)
        return "Edit1";
    // Field 32 is in grid 32 / 25 = 1, 'b', with k = 7: row 7 / 5 + 1 = 2, column 7 % 5 + 1 = 3,
    // so "b23". The field must be from 0 to 75.
    const char grid = "abR"[field / 25];
    const int k = field % 25;
    return {grid, static_cast<char>('1' + k / 5), static_cast<char>('1' + k % 5)};
}

std::optional<int> fieldIndex(std::string_view name)
{
    if (name == "Edit1")
        return kEdit1;
    // The size is tested first, so that name[1] and name[2] exist when they are read.
    if (name.size() != 3 || name[1] < '1' || name[1] > '5' || name[2] < '1' || name[2] > '5')
        return std::nullopt;
    const int i = name[1] - '0';
    const int j = name[2] - '0';
    switch (name[0]) {
    case 'a': return cellIndex(Grid::M, i, j);
    case 'b': return cellIndex(Grid::N, i, j);
    case 'R': return cellIndex(Grid::R, i, j);
    default: return std::nullopt;
    }
}

}  // namespace matrices
