// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace matrices {

// Lets assistive technologies see the main window as a window (a frame), so
// that they take the positions of its controls relative to it. The toolkit
// would show a window of a plain widget class as a mere client area.
void installWindowAccessibility();

}  // namespace matrices
