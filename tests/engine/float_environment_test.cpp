// SPDX-License-Identifier: GPL-3.0-or-later
// The floating-point environment after a command has left it changed.
#include <cfenv>

#include <fpu_control.h>
#include <xmmintrin.h>

#include <gtest/gtest.h>

#include "engine/numbers/float_environment.h"

namespace matrices {
namespace {

constexpr fpu_control_t kPrecisionBits = 0x0300;  // 11: 64-bit significand
constexpr fpu_control_t kRoundingBits = 0x0C00;   // 00: to nearest
constexpr fpu_control_t kMaskBits = 0x003F;

TEST(FloatEnvironmentTest, RestoresExtendedPrecisionRoundToNearestAndMasks)
{
    std::feraiseexcept(FE_INEXACT);
    // 53 bits, upward, the overflow trap on (no overflow flag is pending).
    fpu_control_t changed = (_FPU_DOUBLE | _FPU_RC_UP | kMaskBits) & ~_FPU_MASK_OM;
    _FPU_SETCW(changed);
    _mm_setcsr(0x5F80 & ~0x0400);  // SSE: towards +infinity, overflow unmasked

    establishFloatEnvironment();

    fpu_control_t control = 0;
    _FPU_GETCW(control);
    EXPECT_EQ(control & kPrecisionBits, kPrecisionBits);
    EXPECT_EQ(control & kRoundingBits, 0u);
    EXPECT_EQ(control & kMaskBits, kMaskBits);
    EXPECT_EQ(_mm_getcsr(), 0x1F80u);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

    // 1 + 2^-63 needs the whole 64-bit significand; 1 + 2^-64 is a tie to even.
    volatile long double one = 1.0L;
    volatile long double smallest = 0x1p-63L;
    EXPECT_NE(one + smallest, one);
    volatile long double half = 0x1p-64L;
    EXPECT_EQ(one + half, one);
}

}  // namespace
}  // namespace matrices
