// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace matrices {

// A command that meets a failure abandons its work by throwing this; the
// message is the UTF-8 text the error box shows (before the full-stop rule).
// It is kept whole, so a text quoted in it may hold any byte, NUL included.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

[[noreturn]] void throwOverflow();
[[noreturn]] void throwInvalidOperation();

// The error box's full-stop rule: a full stop is appended to a non-empty
// message whose last character has a code above 46 (the full stop's code).
std::string errorBoxText(const std::string& message);

}  // namespace matrices
