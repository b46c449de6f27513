// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "engine/numbers/extended.h"

namespace matrices {

// 25 doubles, element (i, j) at index 5(i-1) + (j-1).
using Matrix = std::array<double, 25>;

// The index of element (i, j), row and column from 1 to 5.
constexpr int elementIndex(int i, int j) { return 5 * (i - 1) + (j - 1); }

}  // namespace matrices
