// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/numbers/portable_extended.h"

#include <cstring>

namespace matrices {

namespace {

using portable_extended::kDivisionByZero;
using portable_extended::kInvalidOperation;
using portable_extended::kOverflow;

// Computes the extended format with integer operations alone. Special operands (NaNs, infinities,
// zeros) are settled first; finite non-zero ones go through unpack, which gives a normalised
// 64-bit significand and an unbiased exponent. Addition, multiplication and division then form a
// result with up to 64 further bits and hand it to roundAndPack, which rounds it and detects
// overflow, while the conversions and roundToIntegral round for themselves. The portable_extended
// functions OR their events into the caller's mask without clearing it first; the operators call
// the same functions with a local mask and drop it.
constexpr int kBias = 16383;
constexpr unsigned kMaxBiased = 0x7FFF;  // infinities and NaNs
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;

unsigned biased(PortableExtended x) { return x.signExponent() & kMaxBiased; }
bool negative(PortableExtended x) { return (x.signExponent() & 0x8000u) != 0; }
// The shift discards the integer bit, so the 63 fraction bits alone tell a NaN from an infinity.
bool nan(PortableExtended x) { return biased(x) == kMaxBiased && (x.significand() << 1) != 0; }
bool infinite(PortableExtended x) { return biased(x) == kMaxBiased && (x.significand() << 1) == 0; }
bool zero(PortableExtended x) { return biased(x) == 0 && x.significand() == 0; }

// Nothing is masked here: a biased exponent above 0x7FFF would spill into the sign bit, so callers
// must bring it into range first.
PortableExtended pack(bool isNegative, unsigned biasedExponent, std::uint64_t significand)
{
    return PortableExtended::fromBits(static_cast<std::uint16_t>((isNegative ? 0x8000u : 0u) | biasedExponent),
                                      significand);
}

PortableExtended signedZero(bool isNegative) { return pack(isNegative, 0, 0); }
PortableExtended infinity(bool isNegative) { return pack(isNegative, kMaxBiased, kIntegerBit); }
PortableExtended defaultNaN() { return pack(true, kMaxBiased, kIntegerBit | kQuietBit); }

// Binary search: whenever the top step bits are clear, they are counted and shifted away. An
// argument of 0 gives 63, the same as 1, because the steps add up to 63; callers therefore rule
// out 0 beforehand.
int leadingZeros(std::uint64_t x)
{
    int count = 0;
    for (int step = 32; step > 0; step /= 2) {
        if ((x >> (64 - step)) == 0) {
            count += step;
            x <<= step;
        }
    }
    return count;
}

// A finite non-zero value as significand 2^(exponent - 63), the significand
// normalised to have its top bit set (subnormal values included).
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(PortableExtended x)
{
    const unsigned e = biased(x);
    // A biased exponent of 0 has the same scale as 1, hence 1 - kBias rather than 0 - kBias.
    Unpacked u{negative(x), e == 0 ? 1 - kBias : static_cast<int>(e) - kBias, x.significand()};
    const int shift = leadingZeros(u.significand);
    u.significand <<= shift;
    // Lowering the exponent by the shift keeps the value unchanged. The smallest subnormal,
    // significand 1, is shifted by 63 and gets the exponent -16382 - 63 = -16445, far below what
    // the encoded field can hold.
    u.exponent -= shift;
    return u;
}

// hi:lo shifted right by count, every bit shifted out ORed into the lowest
// bit of lo, so that rounding still sees that something was dropped.
void shiftRightSticky(std::uint64_t& hi, std::uint64_t& lo, unsigned count)
{
    // A count of 0 would shift by 64 below, which C++ leaves undefined; the count of 64 has its
    // own branch for the same reason.
    if (count == 0)
        return;
    bool sticky = false;
    if (count < 64) {
        sticky = (lo << (64 - count)) != 0;
        lo = (hi << (64 - count)) | (lo >> count);
        hi >>= count;
    } else if (count == 64) {
        sticky = lo != 0;
        lo = hi;
        hi = 0;
    } else if (count < 128) {
        sticky = lo != 0 || (hi << (128 - count)) != 0;
        lo = hi >> (count - 64);
        hi = 0;
    } else {
        sticky = (hi | lo) != 0;
        hi = 0;
        lo = 0;
    }
    if (sticky)
        lo |= 1;
}

// The value (significand + rest 2^-64) 2^(exponent - 63), the significand's
// top bit set, rounded to nearest with ties to even into the extended range:
// gradual underflow below 2^-16382, an infinity and the overflow event when
// the rounded value lies beyond the largest finite value.
PortableExtended roundAndPack(bool isNegative, int exponent, std::uint64_t significand, std::uint64_t rest,
                              unsigned& events)
{
    int biasedExponent = exponent + kBias;
    if (biasedExponent <= 0) {
        // The encoded field 0 has the scale of 1, so a biased exponent of 0 already needs a shift
        // by one, and -3 a shift by four. Beyond 128 only the sticky bit is left, so the count is
        // capped there.
        const long shift = 1L - biasedExponent;
        shiftRightSticky(significand, rest, shift > 128 ? 128u : static_cast<unsigned>(shift));
        biasedExponent = 0;
    }
    // The top bit of rest is worth half a unit of the significand; anything under it breaks a tie.
    // With rest exactly 2^63, an odd significand goes up and an even one stays.
    const bool half = (rest >> 63) != 0;
    const bool belowHalf = (rest << 1) != 0;
    if (half && (belowHalf || (significand & 1) != 0)) {
        ++significand;
        // All 64 bits were ones and wrapped to 0, standing for 2^64: the same value is 2^63 with
        // the next higher exponent.
        if (significand == 0) {
            significand = kIntegerBit;
            ++biasedExponent;
        } else if (biasedExponent == 0 && (significand & kIntegerBit) != 0) {
            biasedExponent = 1;  // a subnormal value rounded up to the smallest normal one
        }
    }
    // Tested after rounding, because the carry above can lift the largest finite exponent, 0x7FFE,
    // to 0x7FFF.
    if (biasedExponent >= static_cast<int>(kMaxBiased)) {
        events |= kOverflow;
        return infinity(isNegative);
    }
    return pack(isNegative, static_cast<unsigned>(biasedExponent), significand);
}

// The NaN an operation on a NaN gives: a signalling NaN raises the invalid
// operation and is made quiet; of two NaNs the quiet one wins over a
// signalling one, else the larger significand.
PortableExtended propagateNaN(PortableExtended a, PortableExtended b, unsigned& events)
{
    const bool aNaN = nan(a);
    const bool bNaN = nan(b);
    const bool aSignalling = aNaN && (a.significand() & kQuietBit) == 0;
    const bool bSignalling = bNaN && (b.significand() & kQuietBit) == 0;
    if (aSignalling || bSignalling)
        events |= kInvalidOperation;
    // At least one operand must be a NaN: if a is not, b is taken without a test.
    PortableExtended chosen = aNaN ? a : b;
    if (aNaN && bNaN) {
        if (aSignalling != bSignalling)
            chosen = aSignalling ? b : a;
        else if (b.significand() > a.significand())
            chosen = b;
        else if (b.significand() == a.significand() && !negative(b))
            chosen = b;
    }
    // The quiet bit is set only now, so the comparison above saw the significands as they were
    // given. Sign and payload are kept.
    return PortableExtended::fromBits(chosen.signExponent(), chosen.significand() | kQuietBit);
}

// Passing the operand twice makes both candidates the same, so it wins against itself and is only
// made quiet.
PortableExtended propagateNaN(PortableExtended a, unsigned& events) { return propagateNaN(a, a, events); }

// |a| compared with |b| for finite non-zero values.
bool magnitudeBelow(const Unpacked& a, const Unpacked& b)
{
    // Comparing exponents first is valid only because both significands have their top bit set.
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// a + b for finite non-zero values, b's sign possibly already flipped.
PortableExtended addFinite(Unpacked a, Unpacked b, unsigned& events)
{
    // With the larger magnitude in a, only b needs aligning, the subtraction below cannot go
    // negative, and the sign of a is the sign of the result.
    if (magnitudeBelow(a, b)) {
        const Unpacked larger = b;
        b = a;
        a = larger;
    }
    std::uint64_t hi = b.significand;
    std::uint64_t lo = 0;
    const long distance = static_cast<long>(a.exponent) - b.exponent;
    // hi:lo now holds b on the scale of a. Up to a distance of 64 it is exact; beyond that the
    // lowest bit of lo records what was lost.
    shiftRightSticky(hi, lo, distance > 128 ? 128u : static_cast<unsigned>(distance));
    int exponent = a.exponent;
    if (a.negative == b.negative) {
        std::uint64_t sum = a.significand + hi;
        // An unsigned sum smaller than one of its terms has wrapped, so the true sum has 65 bits.
        if (sum < hi) {  // carried out of the significand
            // The bit leaving the sum becomes the top of lo, the bit leaving lo stays sticky, and
            // the carry returns as the integer bit.
            lo = (lo >> 1) | (lo & 1) | (sum << 63);
            sum = (sum >> 1) | kIntegerBit;
            ++exponent;
        }
        return roundAndPack(a.negative, exponent, sum, lo, events);
    }
    // A 128-bit subtraction of hi:lo from a.significand:0. Where alignment lost bits, the distance
    // exceeded 64 and at most one leading bit cancels, so the sticky bit stays below the rounding
    // bit.
    const std::uint64_t borrow = lo != 0 ? 1 : 0;
    lo = 0 - lo;
    hi = a.significand - hi - borrow;
    // Exact cancellation gives +0 whatever the operand signs, as IEEE requires when rounding to
    // nearest.
    if (hi == 0 && lo == 0)
        return signedZero(false);
    // Reached for 1 - (1 - 2^-64): the aligned b is hi = 2^63 - 1, lo = 2^63, which leaves hi = 0
    // and lo = 2^63. Moving lo up and taking 64 off the exponent gives 2^-64.
    if (hi == 0) {
        hi = lo;
        lo = 0;
        exponent -= 64;
    }
    const int shift = leadingZeros(hi);
    // Without this test a shift of 0 would move lo by 64 bits, which is undefined.
    if (shift != 0) {
        hi = (hi << shift) | (lo >> (64 - shift));
        lo <<= shift;
        exponent -= shift;
    }
    return roundAndPack(a.negative, exponent, hi, lo, events);
}

PortableExtended addSigned(PortableExtended a, PortableExtended b, bool flipB, unsigned& events)
{
    // Comes before the sign flip, so that subtracting a NaN returns it with its own sign.
    if (nan(a) || nan(b))
        return propagateNaN(a, b, events);
    // Exclusive or: the sign b has in the sum, reversed for a subtraction. The cases below must
    // use it instead of negative(b).
    const bool bNegative = negative(b) != flipB;
    if (infinite(a)) {
        if (infinite(b) && negative(a) != bNegative) {
            events |= kInvalidOperation;
            return defaultNaN();
        }
        return a;
    }
    if (infinite(b))
        return infinity(bNegative);
    // Two zeros sum to -0 only when both count as negative: -0 - (+0) is -0, while +0 - (+0) is
    // +0.
    if (zero(b))
        return zero(a) ? signedZero(negative(a) && bNegative) : a;
    if (zero(a))
        return pack(bNegative, biased(b), b.significand());
    Unpacked ub = unpack(b);
    ub.negative = bNegative;
    return addFinite(unpack(a), ub, events);
}

// The 128-bit product of two 64-bit values, from 32-bit halves.
void multiply64(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo)
{
    const std::uint64_t a1 = a >> 32, a0 = a & kLow32;
    const std::uint64_t b1 = b >> 32, b0 = b & kLow32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Three terms below 2^32 cannot overflow 64 bits; the upper half of this sum is the carry into
    // hi. For a = b = 2^32 + 1, middle is 2, so lo = 2^33 + 1 and hi = 1.
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
    lo = (middle << 32) | (p00 & kLow32);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

// (high 2^64 + low) divided by divisor, whose top bit is set, with
// high < divisor so that the quotient fits: long division in two 32-bit
// digits, each digit estimated from the divisor's upper half and corrected.
std::uint64_t divide128(std::uint64_t high, std::uint64_t low, std::uint64_t divisor, std::uint64_t& remainder)
{
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & kLow32;
    const std::uint64_t n1 = low >> 32, n0 = low & kLow32;

    std::uint64_t q1 = high / d1;
    std::uint64_t r = high - q1 * d1;
    // Dividing by the upper half alone never gives too small a digit, and with the divisor's top
    // bit set it is at most two too large. Once r reaches 2^32 the digit is right, and r << 32
    // would no longer fit.
    while (q1 >= kBase || q1 * d0 > ((r << 32) | n1)) {
        --q1;
        r += d1;
        if (r >= kBase)
            break;
    }
    // Shift and product may both wrap, but the true difference is below the divisor, so arithmetic
    // modulo 2^64 yields it exactly. The remainder below relies on the same.
    const std::uint64_t partial = (high << 32) + n1 - q1 * divisor;

    std::uint64_t q0 = partial / d1;
    r = partial - q0 * d1;
    while (q0 >= kBase || q0 * d0 > ((r << 32) | n0)) {
        --q0;
        r += d1;
        if (r >= kBase)
            break;
    }
    remainder = (partial << 32) + n0 - q0 * divisor;
    return (q1 << 32) | q0;
}

std::uint64_t magnitudeOf(std::int64_t value)
{
    // Negating in unsigned arithmetic gives 2^63 for INT64_MIN, whose signed negation would
    // overflow.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

namespace portable_extended {

PortableExtended add(PortableExtended a, PortableExtended b, unsigned& events)
{
    return addSigned(a, b, false, events);
}

PortableExtended subtract(PortableExtended a, PortableExtended b, unsigned& events)
{
    return addSigned(a, b, true, events);
}

PortableExtended multiply(PortableExtended a, PortableExtended b, unsigned& events)
{
    if (nan(a) || nan(b))
        return propagateNaN(a, b, events);
    const bool productNegative = negative(a) != negative(b);
    if (infinite(a) || infinite(b)) {
        if (zero(a) || zero(b)) {
            events |= kInvalidOperation;
            return defaultNaN();
        }
        return infinity(productNegative);
    }
    if (zero(a) || zero(b))
        return signedZero(productNegative);
    const Unpacked ua = unpack(a), ub = unpack(b);
    std::uint64_t hi = 0, lo = 0;
    multiply64(ua.significand, ub.significand, hi, lo);
    // Both significands are at least 2^63, so the product is at least 2^126 and at most one
    // leading bit is clear. For 1 * 1, hi is 2^62 with exponent 1; one shift gives 2^63 with
    // exponent 0.
    int exponent = ua.exponent + ub.exponent + 1;
    if ((hi & kIntegerBit) == 0) {
        hi = (hi << 1) | (lo >> 63);
        lo <<= 1;
        --exponent;
    }
    return roundAndPack(productNegative, exponent, hi, lo, events);
}

PortableExtended divide(PortableExtended a, PortableExtended b, unsigned& events)
{
    if (nan(a) || nan(b))
        return propagateNaN(a, b, events);
    const bool quotientNegative = negative(a) != negative(b);
    // Infinities are handled before a zero divisor, so infinity / 0 is an infinity without a
    // division-by-zero event.
    if (infinite(a)) {
        if (infinite(b)) {
            events |= kInvalidOperation;
            return defaultNaN();
        }
        return infinity(quotientNegative);
    }
    if (infinite(b))
        return signedZero(quotientNegative);
    if (zero(b)) {
        // 0 / 0 counts as an invalid operation, not as a division by zero.
        if (zero(a)) {
            events |= kInvalidOperation;
            return defaultNaN();
        }
        events |= kDivisionByZero;
        return infinity(quotientNegative);
    }
    if (zero(a))
        return signedZero(quotientNegative);
    const Unpacked ua = unpack(a), ub = unpack(b);
    const std::uint64_t divisor = ub.significand;
    std::uint64_t remainder = 0;
    // Subtracting the divisor first keeps divide128's condition high < divisor; the 1 taken off
    // returns as kIntegerBit. For 3 / 2, q is 2^63, and kIntegerBit | (q >> 1) is C000...0 with
    // exponent 0, which is 1.5.
    if (ua.significand >= divisor) {
        // The quotient lies in [1, 2): its bit below the 64 kept ones decides.
        const std::uint64_t q = divide128(ua.significand - divisor, 0, divisor, remainder);
        const std::uint64_t rest = (q << 63) | (remainder != 0 ? 1 : 0);
        return roundAndPack(quotientNegative, ua.exponent - ub.exponent, kIntegerBit | (q >> 1), rest, events);
    }
    // The quotient lies in (1/2, 1): 64 bits, then the remainder against half
    // the divisor (never equal to it: a quotient of 64-bit significands is
    // never exactly halfway between two 64-bit ones).
    const std::uint64_t q = divide128(ua.significand, 0, divisor, remainder);
    // Doubling the remainder could overflow, so it is compared with what it lacks to the divisor.
    // For 1 / 3, q is AAAA...AA, the remainder 2^63 and other 2^62: more than half, so q rounds up
    // to AAAA...AB.
    const std::uint64_t other = divisor - remainder;  // 2 remainder compared with the divisor
    std::uint64_t rest = 0;
    if (remainder >= other)
        rest = kIntegerBit | (remainder > other ? 1 : 0);
    else if (remainder != 0)
        rest = 1;
    return roundAndPack(quotientNegative, ua.exponent - ub.exponent - 1, q, rest, events);
}

PortableExtended roundToIntegral(PortableExtended x, unsigned& events)
{
    if (nan(x))
        return propagateNaN(x, events);
    if (infinite(x) || zero(x))
        return x;
    const Unpacked u = unpack(x);
    // From 2^63 on, the lowest significand bit is worth at least 1, so there is no fraction.
    if (u.exponent >= 63)
        return x;
    if (u.exponent < -1)
        return signedZero(u.negative);
    if (u.exponent == -1)  // in [1/2, 1): exactly 1/2 goes to the even 0
        return u.significand > kIntegerBit ? pack(u.negative, kBias, kIntegerBit) : signedZero(u.negative);
    // Between 1 and 63 here, so the shift is defined and unit is the significand bit worth 1.
    const unsigned fractionBits = static_cast<unsigned>(63 - u.exponent);
    const std::uint64_t unit = std::uint64_t{1} << fractionBits;
    const std::uint64_t fraction = u.significand & (unit - 1);
    std::uint64_t integer = u.significand - fraction;
    const std::uint64_t half = unit >> 1;
    int exponent = u.exponent;
    // A tie goes up only from an odd integer. 2.5 has the unit bit clear and becomes 2; 3.5 has it
    // set, the addition wraps to 0, and the branch below makes it 4.
    if (fraction > half || (fraction == half && (integer & unit) != 0)) {
        integer += unit;
        if (integer == 0) {
            integer = kIntegerBit;
            ++exponent;
        }
    }
    return pack(u.negative, static_cast<unsigned>(exponent + kBias), integer);
}

std::int64_t toInt64(PortableExtended x, unsigned& events)
{
    // INT64_MIN is also the correct result for -2^63, so only the event tells a failure from that
    // value.
    constexpr std::int64_t kIndefinite = INT64_MIN;
    if (nan(x) || infinite(x)) {
        events |= kInvalidOperation;
        return kIndefinite;
    }
    if (zero(x))
        return 0;
    const Unpacked u = unpack(x);
    if (u.exponent > 63) {
        events |= kInvalidOperation;
        return kIndefinite;
    }
    std::uint64_t magnitude = 0;
    // Already an integer; taken apart because the next branch would shift by 64.
    if (u.exponent == 63) {
        magnitude = u.significand;
    } else if (u.exponent >= 0) {
        const unsigned fractionBits = static_cast<unsigned>(63 - u.exponent);
        magnitude = u.significand >> fractionBits;
        const std::uint64_t rest = u.significand << (64 - fractionBits);
        // Rounding can carry the magnitude to 2^63, as for 2^63 - 0.5; the range tests therefore
        // come after it.
        if ((rest >> 63) != 0 && ((rest << 1) != 0 || (magnitude & 1) != 0))
            ++magnitude;
    } else if (u.exponent == -1) {
        // Just above 1/2 gives 1 and exactly 1/2 goes to the even 0. Smaller exponents leave the
        // magnitude at 0.
        magnitude = u.significand > kIntegerBit ? 1 : 0;
    }
    if (u.negative) {
        // The negative side reaches one further than the positive: a magnitude of 2^63 is valid
        // here but out of range below.
        if (magnitude > kIntegerBit) {
            events |= kInvalidOperation;
            return kIndefinite;
        }
        // 2^63 does not fit a signed 64-bit integer, so INT64_MIN is returned directly instead of
        // by negation.
        return magnitude == kIntegerBit ? kIndefinite : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude >= kIntegerBit) {
        events |= kInvalidOperation;
        return kIndefinite;
    }
    return static_cast<std::int64_t>(magnitude);
}

PortableExtended fromDouble(double value, unsigned& events)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool isNegative = (bits >> 63) != 0;
    const unsigned e = static_cast<unsigned>(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (e == 0x7FF) {
        if (fraction == 0)
            return infinity(isNegative);
        // Moving the fraction up by 11 puts the double's quiet bit, bit 51, on bit 62, so
        // propagateNaN recognises a signalling NaN and raises its event.
        const PortableExtended wide = pack(isNegative, kMaxBiased, kIntegerBit | (fraction << 11));
        return propagateNaN(wide, events);
    }
    if (e == 0) {
        if (fraction == 0)
            return signedZero(isNegative);
        const int shift = leadingZeros(fraction);
        // Every subnormal double is a normal extended value. For fraction 1 the shift is 63 and
        // the exponent -1022 - 52 = -1074, the exact value 2^-1074.
        return pack(isNegative, static_cast<unsigned>(-1022 - (shift - 11) + kBias), fraction << shift);
    }
    // The unsigned subtraction may wrap, but adding kBias brings it back: e = 1 gives 15361.
    return pack(isNegative, e - 1023 + kBias, kIntegerBit | (fraction << 11));
}

double toDouble(PortableExtended x, unsigned& events)
{
    const bool isNegative = negative(x);
    std::uint64_t bits = 0;
    if (nan(x)) {
        if ((x.significand() & kQuietBit) == 0)
            events |= kInvalidOperation;
        // The left shift drops the integer bit and the right shift keeps the top 52 fraction bits,
        // with the quiet bit landing on bit 51. Setting it also keeps the fraction from becoming
        // 0, which would read as an infinity.
        bits = (std::uint64_t{0x7FF} << 52) | ((x.significand() | kQuietBit) << 1 >> 12);
    } else if (infinite(x)) {
        bits = std::uint64_t{0x7FF} << 52;
    } else if (!zero(x)) {
        const Unpacked u = unpack(x);
        const int doubleBiased = u.exponent + 1023;
        // The significand's bits below the kept ones: 11 for a normal
        // double, more for a subnormal one.
        const long dropped = doubleBiased >= 1 ? 11L : 12L - doubleBiased;
        std::uint64_t kept = 0;
        std::uint64_t rest = 0;
        if (dropped < 64) {
            // Normal and subnormal results are both cut once from the full 64-bit significand, so
            // no value is rounded twice.
            kept = u.significand >> dropped;
            rest = u.significand << (64 - dropped);
        } else if (dropped == 64) {
            // Exactly half the smallest subnormal, 2^-1075, ties to the even 0; anything larger in
            // this case rounds up to 2^-1074.
            rest = u.significand;
        }  // further down, below half the smallest subnormal double: zero
        if ((rest >> 63) != 0 && ((rest << 1) != 0 || (kept & 1) != 0))
            ++kept;
        if (doubleBiased >= 1) {
            std::uint64_t e = static_cast<std::uint64_t>(doubleBiased);
            // Rounding carried 53 ones to 2^53; halving that and raising the exponent keeps the
            // value, and may itself bring about the overflow tested next.
            if (kept == (std::uint64_t{1} << 53)) {
                kept >>= 1;
                ++e;
            }
            if (e >= 0x7FF) {
                events |= kOverflow;
                bits = std::uint64_t{0x7FF} << 52;
            } else {
                bits = (e << 52) | (kept & ((std::uint64_t{1} << 52) - 1));
            }
        } else {
            bits = kept;  // a carry into bit 52 makes it the smallest normal double
        }
    }
    if (isNegative)
        bits |= std::uint64_t{1} << 63;
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

}  // namespace portable_extended

PortableExtended::PortableExtended(double value)
{
    unsigned events = 0;
    *this = portable_extended::fromDouble(value, events);
}

PortableExtended PortableExtended::fromSigned(std::int64_t value)
{
    // The magnitude always fits 64 bits, 2^63 for INT64_MIN included, so the conversion is exact.
    PortableExtended x = fromUnsigned(magnitudeOf(value));
    return value < 0 ? -x : x;
}

PortableExtended PortableExtended::fromUnsigned(std::uint64_t value)
{
    if (value == 0)
        return PortableExtended();
    const int shift = leadingZeros(value);
    // For 1 the shift is 63, which gives the biased exponent 16383 and the significand 2^63.
    return pack(false, static_cast<unsigned>(63 - shift + kBias), value << shift);
}

PortableExtended::operator double() const
{
    unsigned events = 0;
    return portable_extended::toDouble(*this, events);
}

PortableExtended operator+(PortableExtended a, PortableExtended b)
{
    unsigned events = 0;
    return portable_extended::add(a, b, events);
}

PortableExtended operator-(PortableExtended a, PortableExtended b)
{
    unsigned events = 0;
    return portable_extended::subtract(a, b, events);
}

PortableExtended operator*(PortableExtended a, PortableExtended b)
{
    unsigned events = 0;
    return portable_extended::multiply(a, b, events);
}

PortableExtended operator/(PortableExtended a, PortableExtended b)
{
    unsigned events = 0;
    return portable_extended::divide(a, b, events);
}

PortableExtended& operator+=(PortableExtended& a, PortableExtended b) { return a = a + b; }
PortableExtended& operator-=(PortableExtended& a, PortableExtended b) { return a = a - b; }
PortableExtended& operator*=(PortableExtended& a, PortableExtended b) { return a = a * b; }
PortableExtended& operator/=(PortableExtended& a, PortableExtended b) { return a = a / b; }

bool operator==(PortableExtended a, PortableExtended b)
{
    if (nan(a) || nan(b))
        return false;
    if (zero(a) && zero(b))
        return true;
    // Apart from the zeros, each value has a single encoding among the defined ones, so equal bits
    // mean equal values.
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
}

bool operator<(PortableExtended a, PortableExtended b)
{
    if (nan(a) || nan(b) || (zero(a) && zero(b)))
        return false;
    if (negative(a) != negative(b))
        return negative(a);
    // Encodings of one sign are ordered by exponent, then significand.
    const bool magnitudeLess = biased(a) != biased(b) ? biased(a) < biased(b) : a.significand() < b.significand();
    const bool magnitudeEqual = biased(a) == biased(b) && a.significand() == b.significand();
    // Among negative values the larger magnitude is the smaller number: -3 < -2 holds because 3 is
    // neither below nor equal to 2.
    return negative(a) ? !magnitudeLess && !magnitudeEqual : magnitudeLess;
}

// Not written as !(b < a), which would hold for a NaN.
bool operator<=(PortableExtended a, PortableExtended b) { return a < b || a == b; }

PortableExtended rint(PortableExtended x)
{
    unsigned events = 0;
    return portable_extended::roundToIntegral(x, events);
}

std::int64_t llrint(PortableExtended x)
{
    unsigned events = 0;
    return portable_extended::toInt64(x, events);
}

bool isnan(PortableExtended x) { return nan(x); }
bool isinf(PortableExtended x) { return infinite(x); }
bool isfinite(PortableExtended x) { return biased(x) != kMaxBiased; }
bool signbit(PortableExtended x) { return negative(x); }

}  // namespace matrices
