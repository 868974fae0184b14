#include "BubbleArt.h"

#include "Palettes.h"

#include <cmath>

namespace {
// Drawn on a 64 x 40 design grid and scaled, so both sheets show the same bubble.
struct Scale {
    double s;
    double x(double v) const { return v * s; }
};

Shape crinkledFilm(int width, int height, const Scale &k, double cx, double cy, double rx, double ry)
{
    Shape film(width, height);
    film.addWhere([&](double x, double y) {
        const double u = (x - k.x(cx)) / k.x(rx);
        const double v = (y - k.x(cy)) / k.x(ry);
        const double angle = std::atan2(v, u);
        // A wavy rim: the collapsed plastic lies in folds.
        const double r = 1.0 + 0.09 * std::sin(7.0 * angle + 0.5) + 0.06 * std::sin(13.0 * angle + 2.1);
        return u * u + v * v <= r * r;
    });
    return film;
}
}

BubbleArt::Parts BubbleArt::intact(int width, int height)
{
    const Scale k{width / 64.0};
    const int rim = width >= 64 ? 2 : 1;
    Shape body(width, height);
    body.addEllipse(k.x(29), k.x(17.5), k.x(23), k.x(14.5));
    body = body.smoothed();
    // The rim, thicker towards the lower right where the cushion turns away from the light.
    Shape inner(width, height);
    inner.addEllipse(k.x(29) - 0.5 * (rim - 1), k.x(17.5) - 0.5 * (rim - 1), k.x(23) - 1.0 * rim + 0.2,
                     k.x(14.5) - 1.0 * rim + 0.2);
    Shape outline = body.subtracted(inner);
    outline = outline.united(body.border());

    // A crescent of shading inside the lower right of the rim.
    Shape lit(width, height);
    lit.addEllipse(k.x(29) - k.x(3.5), k.x(17.5) - k.x(3), k.x(23), k.x(14.5));
    const Shape shade = body.subtracted(outline).subtracted(lit);

    Shape highlight(width, height);
    highlight.addStroke(Shape::ellipsePoints(k.x(29), k.x(17.5), k.x(16), k.x(9.5), 3.4, 4.15, 8),
                        width >= 64 ? 2.4 : 1.2);
    const QPointF glint = Shape::ellipsePoints(k.x(29), k.x(17.5), k.x(16), k.x(9.5), 4.5, 4.5, 1).first();
    highlight.addEllipse(glint.x(), glint.y(), k.x(1.6), k.x(1.4));
    highlight = highlight.intersected(body).subtracted(outline);

    // The shadow on the floor, chequered so the sheet shows through every other pixel.
    Shape ground(width, height);
    ground.addEllipse(k.x(34), k.x(24), k.x(25), k.x(13.5));
    const Shape floor = ground.subtracted(body).chequered();

    return {outline, shade.subtracted(highlight), highlight, floor};
}

BubbleArt::Parts BubbleArt::popped(int width, int height)
{
    const Scale k{width / 64.0};
    const Shape film = crinkledFilm(width, height, k, 31, 26, 26, 8.5).smoothed();
    const Shape outline = film.border();

    // Folds across the flattened film.
    Shape folds(width, height);
    const double line = width >= 64 ? 1.4 : 1.0;
    folds.addStroke({{k.x(11), k.x(26)}, {k.x(16), k.x(23)}, {k.x(19), k.x(27.5)}, {k.x(25), k.x(24)},
                     {k.x(28), k.x(28.5)}, {k.x(34), k.x(23.5)}, {k.x(37), k.x(27)}, {k.x(43), k.x(25)},
                     {k.x(46), k.x(29)}, {k.x(51), k.x(25.5)}},
                    line);
    folds.addStroke({{k.x(19), k.x(31.5)}, {k.x(24), k.x(33)}}, line);
    folds.addStroke({{k.x(35), k.x(31)}, {k.x(41), k.x(30.5)}}, line);
    folds.addStroke({{k.x(27), k.x(20)}, {k.x(32), k.x(21)}}, line);
    folds = folds.intersected(film).subtracted(outline);

    Shape highlight(width, height);
    highlight.addStroke({{k.x(15), k.x(21.5)}, {k.x(22), k.x(19.5)}}, width >= 64 ? 1.6 : 1.0);
    highlight = highlight.intersected(film).subtracted(outline).subtracted(folds);

    Shape ground(width, height);
    ground.addEllipse(k.x(34), k.x(29.5), k.x(28), k.x(9.5));
    const Shape floor = ground.subtracted(film).chequered();

    return {outline, folds, highlight, floor};
}

Canvas BubbleArt::colourCell(const Parts &parts, Tint tint)
{
    static const quint8 rims[] = {Palettes::White, Palettes::Cyan, Palettes::Magenta};
    // The white bubble's shading is grey: light grey would vanish into the sheet's own colour.
    static const quint8 shades[] = {Palettes::Grey, Palettes::DarkCyan, Palettes::DarkMagenta};
    Canvas cell(parts.outline.width(), parts.outline.height());
    // No part is ever black: black means "no colour" to the XOR that draws the sprite.
    cell.paint(parts.floor, Palettes::Grey);
    cell.paint(parts.shade, shades[tint]);
    cell.paint(parts.outline, rims[tint]);
    cell.paint(parts.highlight, Palettes::White);
    return cell;
}

Canvas BubbleArt::sheet(int cellWidth, int cellHeight)
{
    Canvas sheet(cellWidth * 4, cellHeight * 2, Palettes::Black, true);
    const Parts rows[] = {intact(cellWidth, cellHeight), popped(cellWidth, cellHeight)};
    for (int row = 0; row < 2; ++row) {
        for (int tint = WhiteTint; tint <= MagentaTint; ++tint)
            sheet.place(colourCell(rows[row], Tint(tint)).pictureOnBlack(), tint * cellWidth,
                        row * cellHeight);
        Canvas shapeOnly(cellWidth, cellHeight);
        shapeOnly.paint(rows[row].all(), Palettes::White);
        sheet.place(shapeOnly.mask(), 3 * cellWidth, row * cellHeight);
    }
    return sheet;
}
