// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <type_traits>

namespace matrices {

// The extended format computed with integer arithmetic alone, for any
// processor: a sign, a 15-bit exponent biased by 16383 and a 64-bit
// significand with an explicit integer bit, laid out as the x87 unit stores
// it. Every operation rounds its result to nearest with ties to even, with
// gradual underflow below the smallest normal value 2^-16382 and an infinity
// beyond the largest finite value. An operation without a defined result
// gives the x87 default NaN (negative, quiet, significand C000...0).
// Only the encodings that operations and conversions produce are defined:
// the integer bit set exactly when the biased exponent is not 0. The x87
// unit rejects the others (unnormals, pseudo-infinities, pseudo-NaNs) as
// invalid operands and reads a pseudo-denormal as a normal value; this type
// reads all of them by their value, and never makes one.
class PortableExtended {
public:
    // As for the built-in floating types: PortableExtended() is +0, while a
    // variable left to default initialisation holds no value until assigned,
    // so that a table of them costs nothing to set up.
    PortableExtended() = default;

    // Each operation is dozens of instructions: forming a value that may be
    // dropped costs more than waiting to know whether it is needed.
    static constexpr bool kOperationsOverlap = false;

    PortableExtended(double value);  // exact
    // A long double is no extended value on every processor.
    PortableExtended(long double) = delete;
    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    PortableExtended(Integer value)  // exact
        : PortableExtended(std::is_signed_v<Integer> ? fromSigned(static_cast<std::int64_t>(value))
                                                     : fromUnsigned(static_cast<std::uint64_t>(value)))
    {
    }

    static constexpr PortableExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        return PortableExtended(significand, signExponent);
    }
    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    // Rounded to the nearest double, ties to even; infinite beyond the
    // largest finite double, subnormal or zero below the smallest normal one.
    explicit operator double() const;

    PortableExtended operator-() const { return fromBits(signExponent_ ^ 0x8000u, significand_); }

    friend PortableExtended operator+(PortableExtended a, PortableExtended b);
    friend PortableExtended operator-(PortableExtended a, PortableExtended b);
    friend PortableExtended operator*(PortableExtended a, PortableExtended b);
    friend PortableExtended operator/(PortableExtended a, PortableExtended b);

    // IEEE comparisons: zeros of both signs are equal, a NaN is unordered
    // with everything (only != holds).
    friend bool operator==(PortableExtended a, PortableExtended b);
    friend bool operator!=(PortableExtended a, PortableExtended b) { return !(a == b); }
    friend bool operator<(PortableExtended a, PortableExtended b);
    friend bool operator>(PortableExtended a, PortableExtended b) { return b < a; }
    friend bool operator<=(PortableExtended a, PortableExtended b);
    friend bool operator>=(PortableExtended a, PortableExtended b) { return b <= a; }

private:
    constexpr PortableExtended(std::uint64_t significand, std::uint16_t signExponent)
        : significand_(significand), signExponent_(signExponent)
    {
    }
    static PortableExtended fromSigned(std::int64_t value);
    static PortableExtended fromUnsigned(std::uint64_t value);

    std::uint64_t significand_;
    std::uint16_t signExponent_;
};

PortableExtended& operator+=(PortableExtended& a, PortableExtended b);
PortableExtended& operator-=(PortableExtended& a, PortableExtended b);
PortableExtended& operator*=(PortableExtended& a, PortableExtended b);
PortableExtended& operator/=(PortableExtended& a, PortableExtended b);

// The nearest integer, ties to even, as an extended value; the sign of a
// zero result is that of x.
PortableExtended rint(PortableExtended x);
// The nearest integer, ties to even; INT64_MIN (the x87 integer indefinite)
// when it lies outside the 64-bit range or x is not finite.
std::int64_t llrint(PortableExtended x);

bool isnan(PortableExtended x);
bool isinf(PortableExtended x);
bool isfinite(PortableExtended x);
bool signbit(PortableExtended x);

// The same operations, telling which failure events of the floating-point
// environment they raise, as the x87 unit flags them.
namespace portable_extended {

enum Event : unsigned {
    kInvalidOperation = 1,
    kDivisionByZero = 2,
    kOverflow = 4,
};

PortableExtended add(PortableExtended a, PortableExtended b, unsigned& events);
PortableExtended subtract(PortableExtended a, PortableExtended b, unsigned& events);
PortableExtended multiply(PortableExtended a, PortableExtended b, unsigned& events);
PortableExtended divide(PortableExtended a, PortableExtended b, unsigned& events);
PortableExtended roundToIntegral(PortableExtended x, unsigned& events);
std::int64_t toInt64(PortableExtended x, unsigned& events);
PortableExtended fromDouble(double value, unsigned& events);
double toDouble(PortableExtended x, unsigned& events);

}  // namespace portable_extended

}  // namespace matrices
