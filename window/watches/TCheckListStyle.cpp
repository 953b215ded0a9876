/*
 * Caps check box indicators at the item height.
 */
#include "window/watches/TCheckListStyle.h"

#include <algorithm>

int TCheckListStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A base size of 16 becomes 13, while 11 stays 11.
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
        return std::min(QProxyStyle::pixelMetric(metric, option, widget), kItemHeight);
    return QProxyStyle::pixelMetric(metric, option, widget);
}
