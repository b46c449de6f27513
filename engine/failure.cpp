#include "failure.h"

namespace matrices {

const char* const kOverflowText = "Débordement en virgule flottante";
const char* const kDivisionByZeroText = "Division par zéro en virgule flottante";
const char* const kInvalidOperationText = "Opération en virgule flottante incorrecte";

std::string conversionFailureText(const std::string& text)
{
    return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

void throwOverflow() { throw Failure(kOverflowText); }

void throwInvalidOperation() { throw Failure(kInvalidOperationText); }

std::string errorBoxText(const std::string& message)
{
    // In UTF-8 every byte of a multi-byte character is above 127, so the last
    // byte tells whether the last character's code is above 46.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace matrices
