// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extended.h"

namespace matrices {

// The scale at and below which every scaled value is zero.
constexpr int kZeroScale = -5120;

// The stored powers of ten, each the extended value nearest to the exact power.
Extended powerOfTen(int k);         // 10^k, k from 0 to 31
Extended powerOfTen32(int j);       // 10^(32 j), j from 1 to 15
Extended powerOfTen512(int h);      // 10^(512 h), h from 1 to 9

// x scaled by 10^n through at most three stored powers: 10^(m mod 32), then
// 10^(32 ((m div 32) mod 16)), then 10^(512 (m div 512)), with m = |n|;
// multiplied for n > 0, divided for n < 0, each step rounded to extended.
// Zero for n <= kZeroScale.
Extended scaleByPowerOfTen(Extended x, int n);

}  // namespace matrices
