/*
 * Draws icon pictures by painting Shapes onto Canvases back to front, each later paint overwriting
 * the pixels of earlier ones. Coordinates come from a 32-pixel design grid: bubbleTile scales them
 * by size/32, while the monochrome tile and the bulb are fixed at 32. The colour tile is finished
 * with a bevelled frame and the bulb with transparent corners.
 */
#include "IconArt.h"

#include "Palettes.h"

#include <QPoint>

namespace {
// Bevels the tile: white top and left edges, black bottom and right edges, and a grey line just
// inside the black. Where edges meet, the later iteration wins, so the top-right and bottom-left
// corners end white.
void tileEdges(Canvas &c, int size)
{
    for (int i = 0; i < size; ++i) {
        c.setPixel(i, 0, Palettes::White);
        c.setPixel(0, i, Palettes::White);
        c.setPixel(i, size - 1, Palettes::Black);
        c.setPixel(size - 1, i, Palettes::Black);
    }
    // Running from 1 to size-2 keeps the grey line off the outer edges.
    for (int i = 1; i < size - 1; ++i) {
        c.setPixel(i, size - 2, Palettes::Grey);
        c.setPixel(size - 2, i, Palettes::Grey);
    }
}
}

Canvas IconArt::bubbleTile(int size)
{
    // For size 16, k is 0.5 and the body ellipse is centred at (7.5, 7).
    const double k = size / 32.0;
    Canvas c(size, size, Palettes::LightGrey, true);
    Shape body(size, size);
    body.addEllipse(15 * k, 14 * k, 11 * k, 9.5 * k);
    Shape floor(size, size);
    floor.addEllipse(18 * k, 19 * k, 12 * k, 8.5 * k);
    // The shadow is painted first so the body's rim and shine cover it where they overlap.
    c.paint(floor.subtracted(body).chequered(), Palettes::Grey);
    // Lit from the upper left: white rim above, grey rim below.
    const Shape rim = body.border();
    Shape upper(size, size);
    // Points where x plus y is below the body centre's sum, the half above the diagonal through
    // the centre.
    upper.addWhere([&](double x, double y) { return (x - 15 * k) + (y - 14 * k) < 0; });
    // The whole rim goes grey first, then its upper half is repainted white.
    c.paint(rim, Palettes::Grey);
    c.paint(rim.intersected(upper), Palettes::White);
    Shape lit(size, size);
    lit.addEllipse(13.5 * k, 12.5 * k, 11 * k, 9.5 * k);
    // The eroded body minus an ellipse offset up and left leaves a crescent along the lower right
    // inside the rim.
    c.paint(body.eroded().subtracted(lit), Palettes::White);
    Shape shine(size, size);
    shine.addEllipse(10.5 * k, 9.5 * k, 2.6 * k, 1.8 * k);
    c.paint(shine, Palettes::White);
    tileEdges(c, size);
    return c;
}

Canvas IconArt::bubbleTileMonochrome()
{
    constexpr int N = 32;
    // Only indices 0 and 1 are used: the tile starts all 1 and the detail is painted in 0.
    Canvas c(N, N, 1, true);
    Shape body(N, N);
    body.addEllipse(15, 14, 11, 9.5);
    Shape floor(N, N);
    floor.addEllipse(18, 19, 12, 8.5);
    c.paint(floor.subtracted(body).chequered(), 0);
    c.paint(body.border(), 0);
    Shape shine(N, N);
    shine.addStroke(Shape::ellipsePoints(15, 14, 7.5, 6, 3.5, 4.5, 6), 1.0);
    c.paint(shine, 0);
    Shape frame(N, N);
    frame.addRect(0, 0, N, N);
    c.paint(frame.border(), 0);
    return c;
}

Canvas IconArt::lightBulb()
{
    constexpr int N = 32;
    Canvas c(N, N, Palettes::White, true);
    // A chequered tile of 4-pixel squares.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (((x / 4) + (y / 4)) % 2 == 1)
                c.setPixel(x, y, Palettes::LightGrey);
    Shape glass(N, N);
    glass.addEllipse(16, 12, 8.5, 8.5);
    glass.addPolygon({{10, 17}, {22, 17}, {19.5, 23}, {12.5, 23}});
    Shape base(N, N);
    base.addRect(12, 22, 20, 28);
    base.addEllipse(16, 28, 2.5, 2);
    // Painting the dilated shapes black before the originals leaves black only where dilation
    // reaches past glass and base.
    c.paint(glass.dilated(1).united(base.dilated(1)), Palettes::Black);
    c.paint(glass, Palettes::LightGrey);
    Shape lit(N, N);
    lit.addEllipse(15, 11, 8.5, 8.5);
    // The glass outside the ellipse shifted up and left is shaded, every other pixel.
    c.paint(glass.subtracted(lit).chequered(), Palettes::Grey);
    Shape shine(N, N);
    shine.addStroke(Shape::ellipsePoints(16, 12, 5.5, 5.5, 3.5, 4.5, 6), 1.5);
    c.paint(shine, Palettes::White);
    Shape filament(N, N);
    filament.addStroke({{13.5, 19}, {14.5, 14}, {16, 16.5}, {17.5, 14}, {18.5, 19}}, 0.9);
    c.paint(filament, Palettes::Grey);
    c.paint(base, Palettes::Grey);
    Shape threads(N, N);
    threads.addStroke({{12, 24}, {20, 25}}, 0.9);
    threads.addStroke({{12, 26}, {20, 27}}, 0.9);
    // Clipping to the base keeps the thread strokes from spilling past it.
    c.paint(threads.intersected(base), Palettes::Black);
    // Rounded outer corners, which the AND mask leaves transparent.
    const QPoint corners[] = {{0, 0}, {N - 1, 0}, {0, N - 1}, {N - 1, N - 1}};
    // The canvas is opaque everywhere else, so these four pixels are the only transparent ones.
    for (const QPoint &p : corners)
        c.clearPixel(p.x(), p.y());
    return c;
}
