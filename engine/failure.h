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

extern const char* const kOverflowText;        // "Débordement en virgule flottante"
extern const char* const kDivisionByZeroText;  // "Division par zéro en virgule flottante"
extern const char* const kInvalidOperationText; // "Opération en virgule flottante incorrecte"

// The conversion failure's message, quoting the whole text as it was read.
std::string conversionFailureText(const std::string& text);

[[noreturn]] void throwOverflow();
[[noreturn]] void throwInvalidOperation();

// The error box's full-stop rule: a full stop is appended to a non-empty
// message whose last character has a code above 46 (the full stop's code).
std::string errorBoxText(const std::string& message);

}  // namespace matrices
