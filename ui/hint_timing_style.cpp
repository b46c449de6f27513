// SPDX-License-Identifier: GPL-3.0-or-later
#include "hint_timing_style.h"

namespace matrices {

// Answers the tooltip wake-up query with kWakeUpDelay and leaves every other hint to the wrapped
// style.
int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kWakeUpDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace matrices
