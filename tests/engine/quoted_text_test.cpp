// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/worksheet/failure.h"
#include "engine/worksheet/texts.h"

namespace matrices {
namespace {

std::optional<std::string> quoted(const std::string& message)
{
    const std::optional<QuotedText> span = quotedText(message);
    if (!span)
        return std::nullopt;
    return message.substr(span->offset, span->length);
}

// The quoted text is found in the conversion failure's message, with or
// without the box's full stop, whatever the text holds, even the closing
// words of the message itself.
TEST(QuotedText, IsTheTextTheConversionFailureQuotes)
{
    const std::string closing = "' n'est pas une valeur en virgule flottante correcte";
    for (const std::string& text : {std::string("abc"), std::string(""), std::string("'"), std::string("a'b"),
                                   std::string("\xE2\x80\xAE" "5,1"), closing, std::string("x\0y", 3),
                                   std::string(100000, 'z')}) {
        const std::string message = conversionFailureText(text);
        EXPECT_EQ(quoted(message), text);
        EXPECT_EQ(quoted(errorBoxText(message)), text);
    }
}

TEST(QuotedText, IsNoneInOtherMessages)
{
    for (const std::string& message : {kOverflowText, kInvalidOperationText, std::string(""), std::string("'"),
                                      std::string("'abc"), std::string("abc' n'est pas une valeur en virgule flottante correcte")})
        EXPECT_EQ(quoted(message), std::nullopt) << message;
}

}  // namespace
}  // namespace matrices
