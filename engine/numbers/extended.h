// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfloat>

// The extended format of every intermediate value: a 64-bit significand,
// rounded to nearest with ties to even, the exponent range of the x87 unit.
// Where long double is the x87 format the unit computes it; everywhere else,
// and in a build configured with MATRICES_PORTABLE_EXTENDED, integer
// arithmetic does, with the same result bits.
#if !defined(MATRICES_PORTABLE_EXTENDED) && LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#include "engine/numbers/hardware_extended.h"
namespace matrices {
using Extended = HardwareExtended;
}
#else
#include "engine/numbers/portable_extended.h"
namespace matrices {
using Extended = PortableExtended;
}
#endif
