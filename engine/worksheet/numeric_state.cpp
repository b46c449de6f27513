// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet/numeric_state.h"

#include <cstring>

namespace matrices {

// Walks the two tables in row order, matrices before numbers, and compares raw bytes, so the
// earliest differing row gives the name: with MatR and DetM both changed, the answer is "MatR".
std::optional<std::string_view> firstDifference(const NumericState& a, const NumericState& b)
{
    for (const MatrixVariable& variable : kMatrixVariables)
        if (std::memcmp((a.*variable.member).data(), (b.*variable.member).data(), sizeof(Matrix)) != 0)
            return variable.name;
    for (const NumberVariable& variable : kNumberVariables)
        if (std::memcmp(&(a.*variable.member), &(b.*variable.member), sizeof(double)) != 0)
            return variable.name;
    return std::nullopt;
}

}  // namespace matrices
