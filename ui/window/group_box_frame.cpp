// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/group_box_frame.h"

#include <algorithm>

namespace matrices {

namespace {

constexpr int kWidth = 98;
constexpr int kHeight = 38;

constexpr QRgb kClear = 0x00ffffff;
constexpr QRgb kOuterLine = 0x32757575;
constexpr QRgb kSecondLine = 0x07000000;
constexpr QRgb kInside = 0x03000000;

// The 5 x 5 corners of the frame, row by row from the frame's edge: the top
// left one, and the top right one read from the left. The bottom right
// corner is the top left one turned half a turn, the bottom left one the top
// right one.
constexpr QRgb kTopLeft[5][5] = {
    {0x0d272727, 0x345d5d5d, 0x346c6c6c, kOuterLine, kOuterLine},
    {0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, kSecondLine},
    {0x346c6c6c, 0x09000000, kInside, kInside, kInside},
    {kOuterLine, 0x08000000, kInside, kInside, kInside},
    {kOuterLine, kSecondLine, kInside, kInside, kInside},
};
constexpr QRgb kTopRight[5][5] = {
    {kOuterLine, kOuterLine, 0x346c6c6c, 0x37666666, 0x0c151515},
    {kSecondLine, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b},
    {kInside, kInside, kInside, 0x09000000, 0x346c6c6c},
    {kInside, kInside, kInside, 0x08000000, kOuterLine},
    {kInside, kInside, kInside, kSecondLine, kOuterLine},
};

// Pixel (u, v) of the 97 x 37 frame.
QRgb framePixel(int u, int v)
{
    constexpr int last = kWidth - 2, bottom = kHeight - 2;
    const bool left = u < 5, right = u > last - 5, top = v < 5, low = v > bottom - 5;
    if (top && left)
        return kTopLeft[v][u];
    if (low && right)
        return kTopLeft[bottom - v][last - u];
    if (top && right)
        return kTopRight[v][u - (last - 4)];
    if (low && left)
        return kTopRight[bottom - v][(last - u) - (last - 4)];
    switch (std::min({u, v, last - u, bottom - v})) {
    case 0: return kOuterLine;
    case 1: return kSecondLine;
    default: return kInside;
    }
}

}  // namespace

QImage groupBoxFramePicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.setPixel(x, y, x == 0 || y == 0 ? kClear : framePixel(x - 1, y - 1));
    return picture;
}

}  // namespace matrices
