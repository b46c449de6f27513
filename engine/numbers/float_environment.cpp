// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/float_environment.h"

#include <cfenv>

namespace matrices {

// The default environment is the calculator's: on the x87 unit a 64-bit
// significand, round to nearest and every exception masked, with the flags
// cleared; on the SSE unit the same rounding and masks.
void establishFloatEnvironment() { std::fesetenv(FE_DFL_ENV); }

}  // namespace matrices
