/*
 * For example, a 15000 by 9000 twip screen and a 4500 by 1500 twip window give (5250, 1500).
 */
#include "startup/GaugeLayout.h"

QPoint GaugeLayout::screenPosition(const QSize &screenTwips, const QSize &windowTwips)
{
    return {screenTwips.width() / 2 - windowTwips.width() / 2, screenTwips.height() / 5 - windowTwips.height() / 5};
}
