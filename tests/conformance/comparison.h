// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation of PortableExtended on one pair of operands, compared with
// the x87 unit: the result bits and the failure events raised.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/numbers/portable_extended.h"
#include "x87_reference.h"

namespace matrices::conformance {

// Writes the sign and biased exponent as four hex digits, a colon, then the significand as
// sixteen, so 1 reads 3fff:8000000000000000. The overloads for the other result types let one
// generic check print whichever it is given.
inline std::string describe(PortableExtended x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(x.signExponent()),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

// Prints the encoding rather than a decimal value, so that the two zeros and NaNs with different
// payloads stay distinct in a report.
inline std::string describe(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    char text[32];
    std::snprintf(text, sizeof text, "double %016llx", static_cast<unsigned long long>(bits));
    return text;
}

inline std::string describe(std::int64_t x) { return "int64 " + std::to_string(x); }

inline std::string describe(bool x) { return x ? "true" : "false"; }

// Tests each flag separately, so several can appear together: no events give "{ }", an overflow
// alone "{ overflow }".
inline std::string describeEvents(unsigned events)
{
    std::string text = "{";
    if (events & portable_extended::kInvalidOperation)
        text += " invalid";
    if (events & portable_extended::kDivisionByZero)
        text += " division-by-zero";
    if (events & portable_extended::kOverflow)
        text += " overflow";
    return text + " }";
}

// Compares encodings, not values: == would take +0 and -0 as equal and a NaN as different from
// itself.
inline bool sameBits(PortableExtended x, PortableExtended y)
{
    return x.signExponent() == y.signExponent() && x.significand() == y.significand();
}

// Bytes are compared for the same reason as above; integers and truth values need only ==.
inline bool sameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }
inline bool sameBits(std::int64_t x, std::int64_t y) { return x == y; }
inline bool sameBits(bool x, bool y) { return x == y; }

// One difference: the operation, its operands, what the unit gave and what
// the portable implementation gave.
struct Mismatch {
    // The label passed to check. Callers may filter on it, as the conformance test does with
    // "add".
    std::string operation;
    std::string operands;
    // The result and its events in one text, such as "3fff:c000000000000000 { }".
    std::string expected;
    std::string actual;
};

inline std::string describeMismatch(const Mismatch& m)
{
    // The conformance test expects this wording exactly, so a change here must be made there too.
    return m.operation + "(" + m.operands + "): x87 " + m.expected + ", portable " + m.actual;
}

// Compares the binary and unary operations on (a, b) and calls report with
// each difference; returns the number of operations compared.
template <typename Report>
int compareOperations(PortableExtended a, PortableExtended b, Report&& report)
{
    const long double ha = toLongDouble(a), hb = toLongDouble(b);
    const std::string pair = describe(a) + ", " + describe(b);
    int compared = 0;
    // Counts the operation whether or not it agrees. A difference in bits, in events or in both
    // gives a single report. The types of expected and actual select the sameBits and describe
    // overloads.
    auto check = [&](const char* operation, const std::string& operands, auto expected, unsigned expectedEvents,
                     auto actual, unsigned actualEvents) {
        ++compared;
        if (!sameBits(expected, actual) || expectedEvents != actualEvents)
            report(Mismatch{operation, operands, describe(expected) + " " + describeEvents(expectedEvents),
                            describe(actual) + " " + describeEvents(actualEvents)});
    };
    // The reference works on the long double copies and the portable function on the originals;
    // both results are then compared as PortableExtended.
    auto binary = [&](const char* operation, auto reference, auto portable) {
        unsigned expectedEvents = 0, actualEvents = 0;
        const PortableExtended expected = fromLongDouble(reference(ha, hb, expectedEvents));
        const PortableExtended actual = portable(a, b, actualEvents);
        check(operation, pair, expected, expectedEvents, actual, actualEvents);
    };
    binary("add", Reference::add, portable_extended::add);
    binary("subtract", Reference::subtract, portable_extended::subtract);
    binary("multiply", Reference::multiply, portable_extended::multiply);
    binary("divide", Reference::divide, portable_extended::divide);

    // Each portable result is taken before its events are read.
    unsigned expectedEvents = 0, actualEvents = 0;
    // The unary operations use a alone. Results are stored first because the order in which call
    // arguments are evaluated is unspecified.
    const PortableExtended rounded = fromLongDouble(Reference::roundToIntegral(ha, expectedEvents));
    const PortableExtended portableRounded = portable_extended::roundToIntegral(a, actualEvents);
    check("rint", describe(a), rounded, expectedEvents, portableRounded, actualEvents);
    // The reference assigns expectedEvents afresh on each call; actualEvents is cleared here so
    // that no earlier event can remain in it.
    actualEvents = 0;
    const std::int64_t integer = Reference::toInt64(ha, expectedEvents);
    const std::int64_t portableInteger = portable_extended::toInt64(a, actualEvents);
    check("llrint", describe(a), integer, expectedEvents, portableInteger, actualEvents);
    actualEvents = 0;
    const double stored = Reference::toDouble(ha, expectedEvents);
    const double portableStored = portable_extended::toDouble(a, actualEvents);
    check("to double", describe(a), stored, expectedEvents, portableStored, actualEvents);
    // Back from that double, and from a double of b's significand bits.
    double loaded = stored;
    for (int round = 0; round < 2; ++round) {
        actualEvents = 0;
        const PortableExtended expected = fromLongDouble(Reference::fromDouble(loaded, expectedEvents));
        const PortableExtended actual = portable_extended::fromDouble(loaded, actualEvents);
        check("from double", describe(loaded), expected, expectedEvents, actual, actualEvents);
        // Reinterprets the bits without converting the value: for b = 1 the significand
        // 8000000000000000 becomes the double -0. This reaches doubles that narrowing a may not
        // give, signalling NaNs among them.
        const std::uint64_t pattern = b.significand();
        std::memcpy(&loaded, &pattern, sizeof loaded);
    }

    // Both event arguments are zero from here on, so only the truth values are compared. With a
    // NaN operand, != is true and the other five are false.
    check("==", pair, ha == hb, 0, a == b, 0);
    check("!=", pair, ha != hb, 0, a != b, 0);
    check("<", pair, ha < hb, 0, a < b, 0);
    check("<=", pair, ha <= hb, 0, a <= b, 0);
    check(">", pair, ha > hb, 0, a > b, 0);
    check(">=", pair, ha >= hb, 0, a >= b, 0);
    // The cast ensures that the bool overloads are chosen for the reference's answer.
    check("isfinite", describe(a), static_cast<bool>(std::isfinite(ha)), 0, isfinite(a), 0);
    check("isinf", describe(a), static_cast<bool>(std::isinf(ha)), 0, isinf(a), 0);
    check("isnan", describe(a), static_cast<bool>(std::isnan(ha)), 0, isnan(a), 0);
    // 18 for each pair, whatever the operands: four binary operations, three roundings or
    // conversions of a, two loads from double, six comparisons and three classifications.
    return compared;
}

}  // namespace matrices::conformance
