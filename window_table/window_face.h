// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace matrices {

// The one font face of the window. MS Sans Serif, which the window is drawn
// for, does not exist here; Liberation Sans (Debian package fonts-liberation)
// comes closest at the window's pixel heights while every caption still fits
// its control.
inline constexpr char kWindowFace[] = "Liberation Sans";

}  // namespace matrices
