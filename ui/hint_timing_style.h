// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace matrices {

// The platform's style, with the window's hint timing: a hint shows once the
// mouse has rested 500 ms on its control (how long it stays is set on each
// control). Installed on the application, which takes ownership.
class HintTimingStyle : public QProxyStyle {
public:
    static constexpr int kWakeUpDelay = 500;
    static constexpr int kShowDuration = 2500;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace matrices
