// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace matrices {

// Puts the floating-point unit back into the calculator's environment:
// registers and flags cleared, 64-bit significand, round to nearest with ties
// to even, every exception masked. Failures are detected from the values
// (an infinite result is an overflow, an integer out of range an invalid
// operation), so no trap is ever enabled. Called at start-up and after every
// failure.
void establishFloatEnvironment();

}  // namespace matrices
