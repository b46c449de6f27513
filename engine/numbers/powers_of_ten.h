// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "engine/numbers/extended.h"

namespace matrices {

// The scale at and below which every scaled value is zero.
constexpr int kZeroScale = -5120;

// The stored powers of ten, each the extended value nearest to the exact power.
Extended powerOfTen(int k);         // 10^k, k from 0 to 31
Extended powerOfTen32(int j);       // 10^(32 j), j from 1 to 15
Extended powerOfTen512(int h);      // 10^(512 h), h from 1 to 9

// The same powers as tables, built once, on first use. Index 0 of each table
// holds 10^0, so that a table is indexed by its k, j or h.
struct PowerTables {
    std::array<Extended, 32> units;
    std::array<Extended, 16> thirtyTwos;
    std::array<Extended, 10> fiveHundredTwelves;
};
PowerTables buildPowerTables();
inline const PowerTables& powerTables()
{
    static const PowerTables built = buildPowerTables();
    return built;
}

// x scaled by 10^n through at most three stored powers: 10^(m mod 32), then
// 10^(32 ((m div 32) mod 16)), then 10^(512 (m div 512)), with m = |n|;
// multiplied for n > 0, divided for n < 0, each step rounded to extended.
// Zero for n <= kZeroScale; n stays below 5120. Inline, and given the tables
// that powerTables() returns, so that reading and writing a number keep the
// extended value in the unit's registers: a call, even one that only builds
// the tables on first use, would send it through memory.
inline Extended scaleByPowerOfTen(Extended x, int n, const PowerTables& powers)
{
    if (n == 0)
        return x;
    if (n <= kZeroScale)
        return signbit(x) ? -Extended(0) : Extended(0);
    const int m = n < 0 ? -n : n;
    const int j = (m / 32) % 16;
    const int h = m / 512;
    const Extended unit = powers.units[m % 32];
    x = n > 0 ? x * unit : x / unit;
    if (j != 0) {
        const Extended thirtyTwo = powers.thirtyTwos[j];
        x = n > 0 ? x * thirtyTwo : x / thirtyTwo;
    }
    if (h != 0) {
        const Extended fiveHundredTwelve = powers.fiveHundredTwelves[h];
        x = n > 0 ? x * fiveHundredTwelve : x / fiveHundredTwelve;
    }
    return x;
}

}  // namespace matrices
