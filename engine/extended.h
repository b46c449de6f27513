// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace matrices {

// The extended format of every intermediate value: a 64-bit significand,
// rounded to nearest with ties to even.
using Extended = long double;

}  // namespace matrices
