// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/worksheet/cells.h"

namespace matrices {

// Every sentence the engine writes on the message line and every failure text
// it gives the error box, in UTF-8. The grid arguments name M or N (and R as
// the source of a copy). Held as strings, so a command writes them without
// building them again.

// Sentences of the commands.
extern const std::string kSumSentence;
extern const std::string kDifferenceSentence;
extern const std::string kProductSentence;
extern const std::string kResetSentence;
const std::string& comatrixSentence(Grid grid);
const std::string& refusalSentence(Grid grid);
const std::string& transposeSentence(Grid grid);
const std::string& copySentence(Grid source, Grid destination);

// The message line after a determinant of M or N: its prefix followed
// directly by the stored value in the general format, written into the given
// room (the prefix and the longest number text fit), allocating nothing.
using SentenceText = std::array<char, 96>;
std::string_view determinantSentence(Grid grid, double value, SentenceText& room);

// What the window's history calls a block paste.
extern const std::string kBlockPasteCaption;

// Failure texts, before the error box's full-stop rule.
extern const std::string kOverflowText;
extern const std::string kInvalidOperationText;
// The error box's text when memory ran out, in the step or while its
// failure was being reported.
extern const char* const kOutOfMemoryText;
// The conversion failure's text, quoting the whole text as it was read.
std::string conversionFailureText(const std::string& text);
// Where a conversion failure's text quotes its text.
struct QuotedText {
    std::size_t offset;
    std::size_t length;
};
// The quoted text of a conversion failure's text (also with the error box's
// full stop after it); nothing for any other text.
std::optional<QuotedText> quotedText(std::string_view message);
// The failure of a pasted block that runs past the grid, naming its size and
// the cell it was pasted into.
std::string blockTooBigText(int rows, int columns, int start);
// What the reading of a pasted block left out, told after its size.
extern const std::string kHeaderLeftOutText;
extern const std::string kIndexLeftOutText;
extern const std::string kHeaderAndIndexLeftOutText;
// The failure of a pasted text that looks like a matrix but reads as none.
extern const std::string kUnreadableBlockText;

}  // namespace matrices
