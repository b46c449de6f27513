// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the window's controls stand, from the window table, for the
// scripts that point at them on a real screen: one line per control,
//   NAME LEFT TOP WIDTH HEIGHT
// in pixels of the window's inside (a group box's controls moved by the
// box's place), after a first line for the window itself, at 0 0.
#include <iostream>
#include <string_view>

#include "window_table/form1_controls.h"

namespace {

using matrices::Rect;

void print(std::string_view name, const Rect& place)
{
    std::cout << name << ' ' << place.left << ' ' << place.top << ' ' << place.width << ' ' << place.height << '\n';
}

// The place in the window of a control placed in its parent.
Rect inWindow(std::string_view parent, Rect place)
{
    for (const matrices::GroupBoxControl& box : matrices::kGroupBoxes)
        if (box.name == parent) {
            place.left += box.geometry.left;
            place.top += box.geometry.top;
        }
    return place;
}

}  // namespace

int main()
{
    print(matrices::kFormName, {0, 0, matrices::kWindow.geometry.width, matrices::kWindow.geometry.height});
    for (const matrices::LabelControl& label : matrices::kLabels)
        print(label.name, label.geometry);
    for (int field = 0; field < matrices::kFieldCount; ++field)
        print(matrices::fieldName(field), inWindow(matrices::fieldParent(field), matrices::fieldGeometry(field)));
    for (const matrices::GroupBoxControl& box : matrices::kGroupBoxes)
        print(box.name, box.geometry);
    for (const matrices::ButtonControl& button : matrices::kButtons)
        print(button.name, inWindow(button.groupBox, button.geometry));
    return std::cout.flush() ? 0 : 1;
}
