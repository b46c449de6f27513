// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace matrices {

// The 98 x 38 picture from which the Fusion style draws a group box's frame,
// built pixel by pixel: a transparent first row and column, then a frame of
// 97 x 37 whose outer line is grey at 20 %, its second line black at 3 %,
// its inside black at 1 %, with softened corners.
QImage groupBoxFramePicture();

}  // namespace matrices
