// SPDX-License-Identifier: GPL-3.0-or-later
#include "powers_of_ten.h"

#include <array>
#include <cstdint>

#include "exact_integer.h"

namespace matrices {

namespace {

// Index 0 of each table holds 10^0, so that a table is indexed by its j or h.
struct PowerTables {
    std::array<Extended, 32> units;
    std::array<Extended, 16> thirtyTwos;
    std::array<Extended, 10> fiveHundredTwelves;
};

// The extended value nearest to 10^k, ties to even: the leading 64 bits of
// the exact power, rounded on the bits below them.
Extended nearestExtended(unsigned k)
{
    ExactInteger power(1);
    power.multiplyByPowerOfTen(k);
    const std::size_t length = power.bitLength();
    std::uint64_t significand = power.leadingBits();
    int exponent = static_cast<int>(length) - 64;
    if (length > 64) {
        const std::size_t roundBit = length - 65;
        // On an exact tie, with no bit set below the round bit, an odd significand goes up and an
        // even one stays.
        if (power.bit(roundBit) && (power.anyBitBelow(roundBit) || (significand & 1) != 0)) {
            ++significand;
            // Raising a significand of all ones wraps it to 0; the 2^64 it stands for is held as
            // 2^63 with the exponent one higher.
            if (significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }
    // The top bit of the significand is worth 2^(exponent + 63). For 10^0 the length is 1 and
    // exponent is -63, so the biased field is 16383.
    constexpr int kBias = 16383;
    return Extended::fromBits(static_cast<std::uint16_t>(exponent + 63 + kBias), significand);
}

PowerTables buildTables()
{
    PowerTables tables{};
    for (unsigned k = 0; k < tables.units.size(); ++k)
        tables.units[k] = nearestExtended(k);
    for (unsigned j = 0; j < tables.thirtyTwos.size(); ++j)
        tables.thirtyTwos[j] = nearestExtended(32 * j);
    for (unsigned h = 0; h < tables.fiveHundredTwelves.size(); ++h)
        tables.fiveHundredTwelves[h] = nearestExtended(512 * h);
    return tables;
}

const PowerTables& tables()
{
    static const PowerTables built = buildTables();
    return built;
}

}  // namespace

// A negative k converts to a huge index, so at() throws std::out_of_range for it as for a k past
// the table.
Extended powerOfTen(int k) { return tables().units.at(k); }

Extended powerOfTen32(int j) { return tables().thirtyTwos.at(j); }

Extended powerOfTen512(int h) { return tables().fiveHundredTwelves.at(h); }

Extended scaleByPowerOfTen(Extended x, int n)
{
    if (n == 0)
        return x;
    // The zero keeps the sign of x. Past this test a negative n has m of at most 5119, which keeps
    // h within 9.
    if (n <= kZeroScale)
        return signbit(x) ? -Extended(0) : Extended(0);
    const PowerTables& powers = tables();
    const int m = n < 0 ? -n : n;
    // For n = -700, m is 700 and x is divided by units[28], thirtyTwos[5] and
    // fiveHundredTwelves[1]: 28 + 160 + 512 = 700.
    const int j = (m / 32) % 16;
    const int h = m / 512;
    const Extended unit = powers.units[m % 32];
    x = n > 0 ? x * unit : x / unit;
    if (j != 0) {
        const Extended thirtyTwo = powers.thirtyTwos[j];
        x = n > 0 ? x * thirtyTwo : x / thirtyTwo;
    }
    if (h != 0) {
        const Extended fiveHundredTwelve = powers.fiveHundredTwelves.at(h);
        x = n > 0 ? x * fiveHundredTwelve : x / fiveHundredTwelve;
    }
    return x;
}

}  // namespace matrices
