#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

// The title screen's geometry and texts: where it sits, where its bubbles go and how its
// right-aligned lines are placed.
namespace TitleLayout {

inline constexpr QSize ClientSize(315, 240);
inline constexpr int ShadowMargin = 10;
inline constexpr int FaceMargin = 11;
inline constexpr QPoint LogoPosition(10, 10);

struct Bubble {
    QPoint at;
    bool popped;
};
inline constexpr std::array<Bubble, 6> Bubbles{{
    {{10, 100}, false},
    {{60, 130}, true},
    {{110, 160}, false},
    {{160, 190}, false},
    {{10, 160}, true},
    {{60, 190}, true},
}};

// A line ends margin pixels from the inner right edge, however long it is.
int rightAlignedLeft(int innerWidth, int margin, int textWidth);
// Centred on the screen: screen \ 2 - window \ 2 on each axis, in twips.
QPoint centredPosition(const QSize &screenTwips, const QSize &windowTwips);
QString versionLine(int major, int minor, int revision);
QString copyrightLine(const QString &copyrightYears);

}
