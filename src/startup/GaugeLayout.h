#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the loading gauge's parts sit, in pixels of its client area, and where the gauge
// goes on the screen when there is no visible main window to centre it on.
namespace GaugeLayout {

inline constexpr QRect AnimeRect(10, 10, 32, 32);
inline constexpr QRect GaugeRect(AnimeRect.left(), AnimeRect.top() + AnimeRect.height() + 5, 264, 24);
inline constexpr QPoint TextPosition(AnimeRect.left() + AnimeRect.width() + 10, 10);
inline constexpr QSize ClientSize(2 * GaugeRect.left() + GaugeRect.width(),
                                  GaugeRect.top() + GaugeRect.height() + GaugeRect.left() + 5);

// Centred across, a fifth of the free height from the top: screen \ 5 - window \ 5, in twips.
QPoint screenPosition(const QSize &screenTwips, const QSize &windowTwips);

}
