#pragma once

#include <array>
#include <string_view>

#include "worksheet.h"

namespace matrices {

// The 18 buttons whose commands the engine carries out, by button name.
struct Button {
    std::string_view name;
    void (Worksheet::*command)();
};

extern const std::array<Button, 18> kButtons;

const Button* findButton(std::string_view name);

}  // namespace matrices
