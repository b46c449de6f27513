// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace matrices {

// The platform's style, with the window's hint timing: a hint shows once the
// mouse has rested 500 ms on its control (how long it stays is set on each
// control). Its group boxes' frames are drawn from a picture built in code,
// pixel for pixel the one the Fusion style loads from its resources, so that
// the first paint loads no picture (which would load every image-format
// plugin to find out which one reads it). Installed on the application,
// which takes ownership.
class WindowStyle : public QProxyStyle {
public:
    static constexpr int kWakeUpDelay = 500;
    static constexpr int kShowDuration = 2500;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QPixmap groupBoxFrame_;
};

}  // namespace matrices
