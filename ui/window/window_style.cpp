// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_style.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QStyleOption>

#include "ui/window/group_box_frame.h"

namespace matrices {

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return kWakeUpDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// The frame of a group box with a title, as Fusion lays it: from below the
// title's line (the taller of the title's font and an exclusive indicator,
// plus 3 pixels) to the bottom, the picture's 6-pixel borders kept and its
// middle stretched. Any other group box, or another style, draws as it does.
void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (element != PE_FrameGroupBox || !box || box->isCheckable() || box->title().isEmpty()
        || baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (groupBoxFrame_.isNull())
        groupBoxFrame_ = QPixmap::fromImage(groupBoxFramePicture());
    constexpr int kTitleMargin = 3;
    const int top = qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTitleMargin;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
}

}  // namespace matrices
