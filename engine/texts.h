#pragma once

#include <string>

#include "cells.h"

namespace matrices {

// Every sentence the engine writes on the message line and every failure text
// it gives the error box, in UTF-8. The grid arguments name M or N (and R as
// the source of a copy).

// Sentences of the commands.
extern const char* const kSumSentence;
extern const char* const kDifferenceSentence;
extern const char* const kProductSentence;
extern const char* const kResetSentence;
const char* comatrixSentence(Grid grid);
const char* refusalSentence(Grid grid);
const char* transposeSentence(Grid grid);
const char* copySentence(Grid source, Grid destination);

// The message line after a determinant of M or N: its prefix followed
// directly by the stored value in the general format.
std::string determinantSentence(Grid grid, double value);

// Failure texts, before the error box's full-stop rule.
extern const char* const kOverflowText;
extern const char* const kInvalidOperationText;
// The conversion failure's text, quoting the whole text as it was read.
std::string conversionFailureText(const std::string& text);

}  // namespace matrices
