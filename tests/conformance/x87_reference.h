// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 unit as the reference for PortableExtended: each operation on long
// double, with the failure events that the unit flags for it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/numbers/portable_extended.h"

namespace matrices::conformance {

static_assert(sizeof(long double) >= 10, "long double must be the x87 format");

inline long double toLongDouble(PortableExtended x)
{
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    const std::uint16_t signExponent = x.signExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline PortableExtended fromLongDouble(long double value)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    return PortableExtended::fromBits(signExponent, significand);
}

// The events of the x87 status word, as PortableExtended names them.
inline unsigned eventsOf(std::uint16_t status)
{
    unsigned events = 0;
    if (status & 0x01)
        events |= portable_extended::kInvalidOperation;
    if (status & 0x04)
        events |= portable_extended::kDivisionByZero;
    if (status & 0x08)
        events |= portable_extended::kOverflow;
    return events;
}

// operation(a, b) on the unit, between clearing its flags and reading them.
// The operands pass through the first barrier and the result through the
// second, so the operation can move out from between them.
template <typename Operand, typename Operation>
auto onX87(Operation operation, Operand a, Operand b, unsigned& events)
{
    asm volatile("fnclex" : "+m"(a), "+m"(b));
    auto result = operation(a, b);
    std::uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status) : "m"(result));
    events = eventsOf(status);
    return result;
}

struct Reference {
    static long double add(long double a, long double b, unsigned& events)
    {
        return onX87([](long double x, long double y) { return x + y; }, a, b, events);
    }
    static long double subtract(long double a, long double b, unsigned& events)
    {
        return onX87([](long double x, long double y) { return x - y; }, a, b, events);
    }
    static long double multiply(long double a, long double b, unsigned& events)
    {
        return onX87([](long double x, long double y) { return x * y; }, a, b, events);
    }
    static long double divide(long double a, long double b, unsigned& events)
    {
        return onX87([](long double x, long double y) { return x / y; }, a, b, events);
    }
    static long double roundToIntegral(long double a, unsigned& events)
    {
        return onX87([](long double x, long double) { return std::rint(x); }, a, a, events);
    }
    static std::int64_t toInt64(long double a, unsigned& events)
    {
        return onX87([](long double x, long double) { return static_cast<std::int64_t>(std::llrint(x)); }, a, a,
                      events);
    }
    static double toDouble(long double a, unsigned& events)
    {
        return onX87([](long double x, long double) { return static_cast<double>(x); }, a, a, events);
    }
    static long double fromDouble(double a, unsigned& events)
    {
        return onX87([](double x, double) { return static_cast<long double>(x); }, a, a, events);
    }
};

}  // namespace matrices::conformance
