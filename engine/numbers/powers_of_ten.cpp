// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/powers_of_ten.h"

#include <array>
#include <cstdint>

#include "engine/numbers/exact_integer.h"

namespace matrices {

namespace {

// The extended value nearest to 10^k, ties to even: the leading 64 bits of
// the exact power, rounded on the bits below them.
Extended nearestExtended(unsigned k)
{
    ExactInteger power(1);
    power.multiplyByPowerOfTen(k);
    const std::size_t length = power.bitLength();
    std::uint64_t significand = power.leadingBits();
    // The weight of the significand's lowest bit, as a power of two. It is negative for short
    // powers: 10^0 has length 1 and gets -63, which the return statement turns into the biased
    // exponent 16383.
    int exponent = static_cast<int>(length) - 64;
    if (length > 64) {
        const std::size_t roundBit = length - 65;
        // Up to 10^27 the dropped bits are all zero, since 5^27 fits 64 bits; 10^28 is the first
        // inexact power.
        if (power.bit(roundBit) && (power.anyBitBelow(roundBit) || (significand & 1) != 0)) {
            ++significand;
            if (significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }
    constexpr int kBias = 16383;
    return Extended::fromBits(static_cast<std::uint16_t>(exponent + 63 + kBias), significand);
}

}  // namespace

PowerTables buildPowerTables()
{
    PowerTables tables{};
    // Each entry is rounded from its own exact power, so no error builds up along a table.
    for (unsigned k = 0; k < tables.units.size(); ++k)
        tables.units[k] = nearestExtended(k);
    for (unsigned j = 0; j < tables.thirtyTwos.size(); ++j)
        tables.thirtyTwos[j] = nearestExtended(32 * j);
    for (unsigned h = 0; h < tables.fiveHundredTwelves.size(); ++h)
        tables.fiveHundredTwelves[h] = nearestExtended(512 * h);
    return tables;
}

// at() throws std::out_of_range for an index outside the table, a negative one included.
Extended powerOfTen(int k) { return powerTables().units.at(k); }

Extended powerOfTen32(int j) { return powerTables().thirtyTwos.at(j); }

Extended powerOfTen512(int h) { return powerTables().fiveHundredTwelves.at(h); }

}  // namespace matrices
