// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace matrices {

// The extended format on the x87 unit, whose long double it is: every
// operation an inline long double operation, rounded by the unit in the
// environment that establishFloatEnvironment() sets. Its interface is that of
// PortableExtended, so that the engine builds with either.
class HardwareExtended {
public:
    // As for the built-in floating types: HardwareExtended() is +0, while a
    // variable left to default initialisation holds no value until assigned,
    // so that a table of them costs nothing to set up.
    HardwareExtended() = default;

    // Each operation is one instruction, and the processor runs independent
    // ones side by side: forming a value that may be dropped costs less than
    // waiting for the comparison that would make it unneeded.
    static constexpr bool kOperationsOverlap = true;

    constexpr HardwareExtended(double value) : value_(value) {}
    HardwareExtended(long double) = delete;
    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    constexpr HardwareExtended(Integer value) : value_(static_cast<long double>(value))
    {
    }

    // The x87 layout: the significand in the first 8 bytes, then the sign and
    // the biased exponent.
    static HardwareExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &significand, 8);
        std::memcpy(bytes + 8, &signExponent, 2);
        HardwareExtended x;
        std::memcpy(&x.value_, bytes, sizeof bytes);
        return x;
    }
    std::uint16_t signExponent() const
    {
        std::uint16_t signExponent = 0;
        std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value_) + 8, 2);
        return signExponent;
    }
    std::uint64_t significand() const
    {
        std::uint64_t significand = 0;
        std::memcpy(&significand, &value_, 8);
        return significand;
    }

    explicit operator double() const { return static_cast<double>(value_); }

    HardwareExtended operator-() const { return HardwareExtended(-value_, Raw{}); }

    friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b) { return {a.value_ + b.value_, Raw{}}; }
    friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b) { return {a.value_ - b.value_, Raw{}}; }
    friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b) { return {a.value_ * b.value_, Raw{}}; }
    friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b) { return {a.value_ / b.value_, Raw{}}; }
    friend HardwareExtended& operator+=(HardwareExtended& a, HardwareExtended b) { return a = a + b; }
    friend HardwareExtended& operator-=(HardwareExtended& a, HardwareExtended b) { return a = a - b; }
    friend HardwareExtended& operator*=(HardwareExtended& a, HardwareExtended b) { return a = a * b; }
    friend HardwareExtended& operator/=(HardwareExtended& a, HardwareExtended b) { return a = a / b; }

    friend bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }
    friend bool operator!=(HardwareExtended a, HardwareExtended b) { return a.value_ != b.value_; }
    friend bool operator<(HardwareExtended a, HardwareExtended b) { return a.value_ < b.value_; }
    friend bool operator>(HardwareExtended a, HardwareExtended b) { return a.value_ > b.value_; }
    friend bool operator<=(HardwareExtended a, HardwareExtended b) { return a.value_ <= b.value_; }
    friend bool operator>=(HardwareExtended a, HardwareExtended b) { return a.value_ >= b.value_; }

    friend HardwareExtended rint(HardwareExtended x) { return {std::rint(x.value_), Raw{}}; }
    // The unit's own conversion (fistp) in its rounding mode, to nearest with
    // ties to even; beyond the 64-bit range the integer indefinite, INT64_MIN.
    // The same as std::llrint without the call into the C library.
    friend std::int64_t llrint(HardwareExtended x)
    {
        std::int64_t result;
        asm("fistpll %0" : "=m"(result) : "t"(x.value_) : "st");
        return result;
    }
    friend bool isnan(HardwareExtended x) { return std::isnan(x.value_); }
    friend bool isinf(HardwareExtended x) { return std::isinf(x.value_); }
    friend bool isfinite(HardwareExtended x) { return std::isfinite(x.value_); }
    friend bool signbit(HardwareExtended x) { return std::signbit(x.value_); }

private:
    struct Raw {};
    constexpr HardwareExtended(long double value, Raw) : value_(value) {}

    long double value_;
};

}  // namespace matrices
