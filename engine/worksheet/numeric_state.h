// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iterator>
#include <optional>
#include <string_view>

#include "engine/numbers/matrix.h"

namespace matrices {

// The calculator's six numeric variables: the matrices last read from grids
// M and N, the last result, the copy of it that the inverse keeps, and the
// determinants of M and N.
struct NumericState {
    Matrix MatM{};
    Matrix MatN{};
    Matrix MatR{};
    Matrix Table4{};
    double DetM = 0.0;
    double DetN = 0.0;
};

// Each variable with its name, in the order above, for whatever goes through
// all of them: printing, comparing.
struct MatrixVariable {
    std::string_view name;
    Matrix NumericState::*member;
};

struct NumberVariable {
    std::string_view name;
    double NumericState::*member;
};

inline constexpr MatrixVariable kMatrixVariables[] = {
    {"MatM", &NumericState::MatM},
    {"MatN", &NumericState::MatN},
    {"MatR", &NumericState::MatR},
    {"Table4", &NumericState::Table4},
};

inline constexpr NumberVariable kNumberVariables[] = {
    {"DetM", &NumericState::DetM},
    {"DetN", &NumericState::DetN},
};

static_assert(sizeof(NumericState) ==
                  std::size(kMatrixVariables) * sizeof(Matrix) + std::size(kNumberVariables) * sizeof(double),
              "every numeric variable has its row in kMatrixVariables or kNumberVariables");

// The name of the first variable whose bits differ between the two states;
// nothing when they are the same bit for bit (a zero is not a negative zero,
// and a NaN is the same NaN only with the same bits).
std::optional<std::string_view> firstDifference(const NumericState& a, const NumericState& b);

}  // namespace matrices
