// SPDX-License-Identifier: GPL-3.0-or-later
// Operands that reach the hard cases of extended arithmetic, and random
// operand pairs of mixed magnitudes.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "engine/numbers/portable_extended.h"

namespace matrices::conformance {

constexpr std::uint16_t kOne = 16383;  // the biased exponent of 1
constexpr std::uint16_t kTop = 32766;  // that of the largest finite values
constexpr std::uint16_t kSign = 0x8000;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

inline PortableExtended bitsOf(std::uint16_t signExponent, std::uint64_t significand)
{
    return PortableExtended::fromBits(signExponent, significand);
}

inline PortableExtended fromDoubleBits(std::uint64_t pattern)
{
    double value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    return PortableExtended(value);
}

// Each value also goes in with the other sign.
inline std::vector<PortableExtended> hardOperands()
{
    const std::vector<PortableExtended> magnitudes = {
        bitsOf(0, 0),                                   // zero
        bitsOf(0, 1),                                   // the smallest subnormal
        bitsOf(0, 3),                                   // an odd subnormal
        bitsOf(0, kIntegerBit - 1),                     // the largest subnormal
        bitsOf(0, kIntegerBit >> 1),                    // a subnormal power of two
        bitsOf(1, kIntegerBit),                         // the smallest normal
        bitsOf(1, kAllOnes),                            // the top of the lowest binade
        bitsOf(64, kIntegerBit | 1),                    // just above 2^-16319
        bitsOf(kOne, kIntegerBit),                      // 1
        bitsOf(kOne, kIntegerBit | 1),                  // 1 + 2^-63
        bitsOf(kOne, kAllOnes - 1),                     // 2 - 2^-62: dividing into it leaves a
                                                        // subnormal quotient a rest below half
        bitsOf(kOne, 0xFFF4000000000000),               // its bits read as a double: a signalling NaN
        bitsOf(kOne - 1, kAllOnes),                     // 1 - 2^-64
        bitsOf(kOne - 64, kIntegerBit),                 // 2^-64: half a unit of 1
        bitsOf(kOne - 64, kIntegerBit | 1),             // just above it
        bitsOf(kOne - 65, kAllOnes),                    // just below it
        bitsOf(kOne - 65, kIntegerBit | 1),             // just above a quarter unit of 1: its last
                                                        // bit only a sticky bit from 1 can keep
        bitsOf(kOne - 63, kIntegerBit | (kIntegerBit >> 1)),  // 3 2^-64
        bitsOf(kOne + 1, kIntegerBit | (kIntegerBit >> 1)),   // 3
        bitsOf(kOne - 1, kIntegerBit),                        // 0.5
        bitsOf(kOne, kIntegerBit | (kIntegerBit >> 1)),       // 1.5
        bitsOf(kOne + 1, kIntegerBit | (kIntegerBit >> 2)),   // 2.5
        bitsOf(kOne + 3, kIntegerBit | (kIntegerBit >> 2)),   // 10
        bitsOf(kOne + 62, kAllOnes),                    // 2^63 - 0.5
        bitsOf(kOne + 62, kAllOnes - 1),                // 2^63 - 1
        bitsOf(kOne + 63, kIntegerBit),                 // 2^63
        bitsOf(kOne + 63, kAllOnes),                    // 2^64 - 1
        bitsOf(kOne - 4, 0xCCCCCCCCCCCCCCCD),           // the extended nearest to 0.1
        bitsOf(kOne - 2, 0xAAAAAAAAAAAAAAAB),           // nearest to 1/3
        bitsOf(kTop, kAllOnes),                         // the largest finite
        bitsOf(kTop - 64, kIntegerBit),                 // half a unit of the largest
        bitsOf(kTop, kIntegerBit),                      // 2^16383
        bitsOf(kTop - 1, kAllOnes),                     // half the largest
        bitsOf(0x7FFF, kIntegerBit),                    // infinity
        bitsOf(0x7FFF, kIntegerBit | (kIntegerBit >> 1)),  // the default NaN's magnitude
        bitsOf(0x7FFF, kIntegerBit | (kIntegerBit >> 1) | 12345),  // a quiet NaN with a payload
        bitsOf(0x7FFF, kIntegerBit | 1),                 // a signalling NaN
        fromDoubleBits(0x7FEFFFFFFFFFFFFF),              // the largest double
        bitsOf(kOne + 1023, kAllOnes << 10),             // it plus half a unit: a tie, up to infinity
        bitsOf(kOne + 1023, (kAllOnes << 11) | 0x3FF),   // just below that tie
        fromDoubleBits(0x0010000000000000),              // the smallest normal double
        fromDoubleBits(0x000FFFFFFFFFFFFF),              // the largest subnormal double
        fromDoubleBits(0x0000000000000001),              // the smallest subnormal double
        bitsOf(kOne - 1075, kIntegerBit),                // half of it: a tie, down to zero
        bitsOf(kOne - 1075, kIntegerBit | 1),            // just above that tie
        bitsOf(kOne - 1074, kIntegerBit | (kIntegerBit >> 1)),  // 1.5 of it: a tie, up to 2
        bitsOf(kOne - 1022, kAllOnes),                   // rounds up to the smallest normal double
        fromDoubleBits(0x3FB999999999999A),              // the double nearest to 0.1
        fromDoubleBits(0x43E0000000000000),              // 2^63 as a double
    };
    std::vector<PortableExtended> operands;
    for (const PortableExtended& x : magnitudes) {
        operands.push_back(x);
        operands.push_back(-x);
    }
    return operands;
}

// Pairs of operands: exponents anywhere in the range, close to each other
// (carries, cancellation, ties), or near the ends of the range (subnormal
// results, overflow); significands random or with long runs of equal low
// bits; now and then a double, an integer or a special value.
class RandomPairs {
public:
    explicit RandomPairs(std::uint64_t seed) : random_(seed) {}

    std::pair<PortableExtended, PortableExtended> next()
    {
        const PortableExtended a = operand(nullptr);
        const PortableExtended b = operand(&a);
        return choose(2) == 0 ? std::make_pair(a, b) : std::make_pair(b, a);
    }

private:
    std::uint64_t choose(std::uint64_t count) { return random_() % count; }

    std::uint64_t significand()
    {
        std::uint64_t bits = random_();
        switch (choose(4)) {
        case 0: {  // low bits all equal
            const unsigned run = static_cast<unsigned>(choose(64));
            const std::uint64_t mask = (std::uint64_t{1} << run) - 1;
            bits = choose(2) == 0 ? bits & ~mask : bits | mask;
            break;
        }
        case 1: {  // few bits set
            bits = kIntegerBit | (std::uint64_t{1} << choose(64)) | (std::uint64_t{1} << choose(64));
            break;
        }
        default:
            break;
        }
        return bits;
    }

    PortableExtended operand(const PortableExtended* other)
    {
        const std::uint16_t sign = choose(2) == 0 ? 0 : kSign;
        const std::uint64_t kind = choose(100);
        if (kind < 3) {
            const std::vector<PortableExtended>& table = hard();
            return table[choose(table.size())];
        }
        if (kind < 13)
            return fromDoubleBits((random_() & ~(std::uint64_t{0x7FF} << 52)) | (choose(2047) << 52));
        if (kind < 18)
            return PortableExtended(static_cast<std::int64_t>(random_()) >> choose(64));
        long exponent = 0;
        if (other != nullptr && kind < 55) {
            const long base = other->signExponent() & 0x7FFF;
            exponent = base + static_cast<long>(choose(141)) - 70;
            if (exponent < 0 || exponent > kTop)
                exponent = base;
            std::uint64_t bits = significand();
            if (choose(3) == 0)  // nearly the same magnitude
                bits = other->significand() + (random_() >> (1 + choose(63))) * (choose(2) == 0 ? 1 : -1);
            return shaped(sign, exponent, bits);
        }
        if (kind < 70)
            exponent = choose(2) == 0 ? static_cast<long>(choose(130)) : kTop - static_cast<long>(choose(130));
        else if (kind < 85)
            exponent = kOne - 1100 + static_cast<long>(choose(2200));  // around the double range
        else
            exponent = static_cast<long>(choose(kTop + 1));
        return shaped(sign, exponent, significand());
    }

    // Normal encodings carry the integer bit, subnormal ones do not.
    static PortableExtended shaped(std::uint16_t sign, long exponent, std::uint64_t bits)
    {
        bits = exponent == 0 ? bits & ~kIntegerBit : bits | kIntegerBit;
        return bitsOf(static_cast<std::uint16_t>(sign | exponent), bits);
    }

    static const std::vector<PortableExtended>& hard()
    {
        static const std::vector<PortableExtended> table = hardOperands();
        return table;
    }

    std::mt19937_64 random_;
};

}  // namespace matrices::conformance
