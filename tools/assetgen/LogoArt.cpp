#include "LogoArt.h"

#include "Palettes.h"

#include <cmath>

namespace {
// A rounded-rectangle loop (superellipse), which suits wide, heavy logo letters.
QList<QPointF> roundBox(double cx, double cy, double rx, double ry)
{
    QList<QPointF> points;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2.0 * M_PI * i / steps;
        const double c = std::cos(a);
        const double s = std::sin(a);
        points.append(QPointF(cx + rx * std::copysign(std::pow(std::abs(c), 0.6), c),
                              cy + ry * std::copysign(std::pow(std::abs(s), 0.6), s)));
    }
    return points;
}
}

// Latin letters on a 26-pixel cap height, x-height from y 9; coordinates are stroke centres.
QList<LogoArt::Glyph> LogoArt::latinGlyphs()
{
    const Glyph T{32, {{{0, 0}, {32, 0}}, {{16, 0}, {16, 26}}}};
    const Glyph o{36, {roundBox(18, 17.5, 15, 8.5)}};
    const Glyph k{30, {{{3, 0}, {3, 26}}, {{29, 9}, {5, 19}}, {{13, 15.5}, {30, 26}}}};
    const Glyph a{33, {roundBox(15, 17.5, 12, 8.5), {{30, 9}, {30, 26}}}};
    const Glyph l{6, {{{3, 0}, {3, 26}}}};
    return {T, o, k, a, l, o};
}

// The reading in katakana, 12 pixels high.
QList<LogoArt::Glyph> LogoArt::katakanaGlyphs()
{
    const Glyph to{10, {{{2.5, 0}, {2.5, 12}}, {{2.5, 5}, {10, 8.5}}}};
    const Glyph ka{13, {{{0, 3.5}, {12, 3.5}, {12, 10.5}, {8.5, 12}}, {{6, 0}, {6, 5}, {1, 12}}}};
    const Glyph ro{12, {{{0, 1.5}, {12, 1.5}, {12, 12}, {0, 12}, {0, 1.5}}}};
    return {to, ka, ro};
}

Shape LogoArt::setText(const QList<Glyph> &glyphs, double gap, double top, double strokeWidth,
                       double centreX)
{
    double total = -gap;
    for (const Glyph &glyph : glyphs)
        total += glyph.advance + gap;
    double x = centreX - total / 2.0;
    Shape text(Width, Height / 2);
    for (const Glyph &glyph : glyphs) {
        for (const QList<QPointF> &stroke : glyph.strokes) {
            QList<QPointF> placed;
            for (const QPointF &p : stroke)
                placed.append(QPointF(x + p.x(), top + p.y()));
            text.addStroke(placed, strokeWidth);
        }
        x += glyph.advance + gap;
    }
    return text;
}

Canvas LogoArt::logo()
{
    const double centre = Width / 2.0 - 2.0; // leaves room for the shadow on the right
    const Shape latin = setText(latinGlyphs(), 9, 19, 6.2, centre);
    const Shape kana = setText(katakanaGlyphs(), 7, 1.5, 2.8, centre);
    const Shape letters = latin.united(kana);

    Canvas picture(Width, Height / 2);
    picture.paint(letters, Palettes::Red);
    // A darker lower-right edge gives the letters some depth.
    picture.paint(letters.subtracted(letters.shifted(-1, -1)), Palettes::DarkRed);

    // Opaque black outline and drop shadow around the letters: the mask is larger than them.
    const Shape halo = letters.dilated(1);
    const Shape opaque = halo.united(halo.shifted(2, 2));

    Canvas sheet(Width, Height, Palettes::Black, true);
    Canvas top(Width, Height / 2, Palettes::Black, true);
    top.place(picture.pictureOnBlack(), 0, 0);
    sheet.place(top, 0, 0);
    Canvas mask(Width, Height / 2);
    mask.paint(opaque, Palettes::Black);
    sheet.place(mask.mask(), 0, Height / 2);
    return sheet;
}
