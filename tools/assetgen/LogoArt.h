#pragma once

#include "Canvas.h"
#include "Shape.h"

#include <QList>
#include <QPointF>

// The title logo: "Tokalo" in red with its katakana reading above, picture on top and the
// larger mask (outline and shadow) below. The letters are stroked from our own glyph outlines.
class LogoArt {
public:
    static constexpr int Width = 287;
    static constexpr int Height = 104;
    static Canvas logo();

private:
    struct Glyph {
        double advance;
        QList<QList<QPointF>> strokes;
    };
    static QList<Glyph> latinGlyphs();
    static QList<Glyph> katakanaGlyphs();
    static Shape setText(const QList<Glyph> &glyphs, double gap, double top, double strokeWidth,
                         double centreX);
};
