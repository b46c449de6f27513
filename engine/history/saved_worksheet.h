// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/worksheet/cells.h"
#include "engine/worksheet/worksheet.h"
#include "engine/history/worksheet_history.h"

namespace matrices {

// The whole worksheet, its 76 texts and its numeric variables bit for bit,
// as a text kept in a file so that it can be brought back after the program
// ended abnormally. A first line names the format; each text follows as its
// length in bytes on a line of its own, then its bytes and a line feed; then
// MatM, MatN, MatR, Table4, DetM and DetN, each value the 16 hexadecimal
// digits of its bits on a line.
std::string savedWorksheet(const CellAccess& cells, const Worksheet& sheet);

// The state a saved text holds; nothing for a text that is not one whole,
// in any part.
std::optional<WorksheetState> readSavedWorksheet(std::string_view saved);

}  // namespace matrices
