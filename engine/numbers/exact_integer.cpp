// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/exact_integer.h"

namespace matrices {

namespace {

// Schoolbook arithmetic on 32-bit limbs, widened to 64 bits where a product can outgrow one. Zero
// is the empty vector, and the multiplications and the shift restore the rule of no zero limb on
// top. bitLength() and compare() depend on it, since they take the limb count as the measure of
// size.
constexpr std::size_t kLimbBits = 32;

}  // namespace

ExactInteger::ExactInteger(std::uint64_t value)
{
    for (; value != 0; value >>= kLimbBits)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

void ExactInteger::multiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: at most (2^32 - 1)^2 + (2^32 - 1) = (2^32 - 1) 2^32, whose carry again
        // fits one limb.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> kLimbBits;
    }
    // For zero the loop does not run, and a non-zero addend becomes the first limb here.
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed for a factor of 0, which clears every limb.
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

void ExactInteger::multiplyByPowerOfTen(unsigned exponent)
{
    // 10^9 is the largest power of ten that fits a limb; 10^20 is two such steps, then 100.
    constexpr unsigned kChunk = 9;
    constexpr std::uint32_t kChunkPower = 1000000000;
    for (; exponent >= kChunk; exponent -= kChunk)
        multiplyAdd(kChunkPower);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    multiplyAdd(rest);
}

void ExactInteger::shiftLeft(std::size_t bits)
{
    // Zero limbs inserted into an empty vector would break the rule for the top limb.
    if (limbs_.empty())
        return;
    const std::size_t wholeLimbs = bits / kLimbBits;
    const std::size_t partBits = bits % kLimbBits;
    // With partBits 0 the carry would need a shift by the full 32 bits, which is undefined.
    if (partBits != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (kLimbBits - partBits);
            limb = (limb << partBits) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

std::size_t ExactInteger::bitLength() const
{
    if (limbs_.empty())
        return 0;
    std::size_t length = (limbs_.size() - 1) * kLimbBits;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++length;
    return length;
}

bool ExactInteger::bit(std::size_t index) const
{
    const std::size_t limb = index / kLimbBits;
    return limb < limbs_.size() && ((limbs_[limb] >> (index % kLimbBits)) & 1) != 0;
}

bool ExactInteger::anyBitBelow(std::size_t index) const
{
    const std::size_t wholeLimbs = index / kLimbBits;
    for (std::size_t limb = 0; limb < wholeLimbs && limb < limbs_.size(); ++limb) {
        if (limbs_[limb] != 0)
            return true;
    }
    const std::size_t partBits = index % kLimbBits;
    if (partBits == 0 || wholeLimbs >= limbs_.size())
        return false;
    return (limbs_[wholeLimbs] & ((std::uint32_t{1} << partBits) - 1)) != 0;
}

std::uint64_t ExactInteger::leadingBits() const
{
    std::uint64_t bits = 0;
    const std::size_t length = bitLength();
    // For 5, binary 101, the result is 5 * 2^61.
    for (std::size_t k = 0; k < 64; ++k) {
        bits <<= 1;
        if (k < length && bit(length - 1 - k))
            bits |= 1;
    }
    return bits;
}

int ExactInteger::compare(const ExactInteger& other) const
{
    if (limbs_.size() != other.limbs_.size())
        return limbs_.size() < other.limbs_.size() ? -1 : 1;
    // From the top down, the first limb that differs decides.
    for (std::size_t k = limbs_.size(); k-- > 0;) {
        if (limbs_[k] != other.limbs_[k])
            return limbs_[k] < other.limbs_[k] ? -1 : 1;
    }
    return 0;
}

}  // namespace matrices
