// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/worksheet/cells.h"
#include "engine/clipboard/pasted_block.h"

namespace matrices {

// Whether the block, its first value in the cell `start` of grid M or N,
// stays inside the grid.
bool blockFits(int start, const PastedBlock& block);

// Writes a block into grid M or N, its first value into the cell `start`,
// the rest to the right and downwards; cells the block does not cover, short
// rows included, keep their texts. A block that would run past column 5 or
// row 5 writes nothing and throws a Failure naming its size and the cell,
// and what its reading left out.
void pasteBlock(CellAccess& cells, int start, const PastedBlock& block);

}  // namespace matrices
