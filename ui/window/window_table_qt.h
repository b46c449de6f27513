// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window table's values as the widgets take them.

#include <string_view>

#include <QColor>
#include <QRect>
#include <QString>

#include "window_table/form1_controls.h"

namespace matrices {

inline QString qText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QRect qRect(const Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

inline QColor qColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

}  // namespace matrices
