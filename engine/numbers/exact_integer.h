// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace matrices {

// A non-negative integer of any size, exact, with just the operations needed
// to derive and check the extended and double values nearest to powers of ten.
class ExactInteger {
public:
    explicit ExactInteger(std::uint64_t value = 0);

    // this = this * factor + addend.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
    // this = this * 10^exponent.
    void multiplyByPowerOfTen(unsigned exponent);
    // this = this * 2^bits.
    void shiftLeft(std::size_t bits);

    // Number of bits up to the highest set bit; 0 for zero.
    std::size_t bitLength() const;
    bool bit(std::size_t index) const;
    // Whether any of the bits 0 to index - 1 is set.
    bool anyBitBelow(std::size_t index) const;
    // The 64 bits that start at the highest set bit, the highest of them in
    // the top position; positions below bit 0 read as zero.
    std::uint64_t leadingBits() const;

    // Negative, zero or positive as this is below, equal to or above other.
    int compare(const ExactInteger& other) const;

private:
    // Least significant first, never with a zero limb on top.
    std::vector<std::uint32_t> limbs_;
};

}  // namespace matrices
