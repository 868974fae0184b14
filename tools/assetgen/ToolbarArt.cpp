/*
 * Draws the five 30 x 30 toolbar symbols from Shape primitives in palette colours, and packs them
 * with their masks into one sheet. Each symbol builds a shape, inks it through inked(), then
 * paints details clipped with intersected() so they stay inside the outline. strip() draws every
 * symbol once and places it column by column.
 */
#include "ToolbarArt.h"

#include "Palettes.h"

namespace {
constexpr int N = ToolbarArt::Cell;

// Fills a shape and rings it with a black line, which stays opaque through the mask.
void inked(Canvas &canvas, const Shape &shape, quint8 fill)
{
    // The outline goes first and the fill over it, so only the one-pixel ring the eight-neighbour
    // dilation adds stays black.
    canvas.paint(shape.dilated(1), Palettes::Black);
    canvas.paint(shape, fill);
}
}

Canvas ToolbarArt::raisedHand()
{
    Canvas c(N, N);
    Shape hand(N, N);
    hand.addRect(8, 13, 21, 24);          // palm
    hand.addEllipse(14.5, 23, 6.5, 4.5);  // heel of the hand
    hand.addRect(11, 25, 19, 29);         // wrist
    const double tops[] = {6, 3, 3.5, 6.5};
    for (int f = 0; f < 4; ++f) {
        // Fingers stand at x 9.5, 12.9, 16.3 and 19.7; the middle two reach highest.
        const double x = 9.5 + f * 3.4;
        hand.addStroke({{x, tops[f]}, {x, 15}}, 3.0);
    }
    hand.addStroke({{8.5, 19}, {4.5, 14}, {3.5, 11.5}}, 3.2); // thumb
    inked(c, hand, Palettes::White);
    // Gaps between the fingers.
    Shape lines(N, N);
    for (int f = 0; f < 3; ++f) {
        // Each gap sits halfway between two fingers: 11.2 is the middle of 9.5 and 12.9.
        const double x = 11.2 + f * 3.4;
        lines.addStroke({{x, 8}, {x, 13}}, 0.8);
    }
    c.paint(lines.intersected(hand), Palettes::Black);
    Shape shading(N, N);
    shading.addRect(18, 14, 21, 24);
    c.paint(shading.intersected(hand).chequered(), Palettes::LightGrey);
    return c;
}

Canvas ToolbarArt::bubble()
{
    Canvas c(N, N);
    Shape floor(N, N);
    floor.addEllipse(16.5, 19.5, 12, 8.5);
    Shape body(N, N);
    body.addEllipse(14, 14, 11, 10);
    // The shadow is kept clear of the bubble's ring, so the black outline stays unbroken.
    c.paint(floor.subtracted(body.dilated(1)).chequered(), Palettes::Grey);
    inked(c, body, Palettes::Cyan);
    Shape lit(N, N);
    lit.addEllipse(12.5, 12.5, 10.5, 9.5);
    // The lit ellipse is the body moved up and left, leaving a dark crescent at the lower right.
    c.paint(body.subtracted(lit), Palettes::DarkCyan);
    Shape shine(N, N);
    shine.addStroke(Shape::ellipsePoints(14, 14, 7, 6, 3.5, 4.4, 6), 2.0);
    shine.addEllipse(19, 8.5, 1.2, 1.2);
    c.paint(shine.intersected(body), Palettes::White);
    return c;
}

Canvas ToolbarArt::wrungStrip()
{
    Canvas c(N, N);
    // A strip of bubbles twisted at its waist, running up to the right.
    Shape strip(N, N);
    // The vertex (15, 15.5) appears twice, pinching the polygon to a point at the twisted waist.
    strip.addPolygon({{2, 21}, {10, 13}, {15, 15.5}, {20, 9}, {28, 4}, {28, 12}, {20, 17},
                      {15, 15.5}, {10, 22}, {2, 28}});
    inked(c, strip, Palettes::LightGrey);
    Shape bubbles(N, N);
    bubbles.addEllipse(5.5, 23, 1.8, 1.8);
    bubbles.addEllipse(9.5, 19.5, 1.6, 1.6);
    bubbles.addEllipse(21, 12, 1.6, 1.6);
    bubbles.addEllipse(25.5, 8, 1.8, 1.8);
    c.paint(bubbles.intersected(strip), Palettes::White);
    // A grey ring one pixel wide round each bubble: its dilation minus itself.
    c.paint(bubbles.dilated(1).subtracted(bubbles).intersected(strip), Palettes::Grey);
    // Crackle marks flying off the twist.
    Shape sparks(N, N);
    sparks.addStroke({{14, 10}, {13, 5}}, 1.0);
    sparks.addStroke({{17, 11}, {20, 5}}, 1.0);
    sparks.addStroke({{12, 12}, {8, 8.5}}, 1.0);
    sparks.addStroke({{18, 20}, {22, 24}}, 1.0);
    sparks.addStroke({{15, 21}, {15, 26}}, 1.0);
    // Sparks are cut back from the strip's ink ring so they float free of the outline.
    c.paint(sparks.subtracted(strip.dilated(1)), Palettes::Yellow);
    return c;
}

Canvas ToolbarArt::paperAndPen()
{
    Canvas c(N, N);
    Shape paper(N, N);
    paper.addPolygon({{4, 3}, {17, 3}, {22, 8}, {22, 27}, {4, 27}});
    inked(c, paper, Palettes::White);
    Shape fold(N, N);
    fold.addPolygon({{16.5, 3}, {22, 8.5}, {16.5, 8.5}});
    c.paint(fold.intersected(paper), Palettes::LightGrey);
    Shape lines(N, N);
    for (int i = 0; i < 5; ++i)
        lines.addRect(7, 11 + i * 3, i == 4 ? 13 : 19, 12 + i * 3);
    c.paint(lines, Palettes::Grey);
    // The pen lies across the corner, nib down to the left.
    Shape pen(N, N);
    pen.addStroke({{27, 6}, {15, 22}}, 4.2);
    Shape nib(N, N);
    nib.addPolygon({{14.5, 20}, {17.5, 22.5}, {12.5, 26}});
    // One black outline for pen and nib together, so no ink separates them; the nib is painted
    // last, over the pen's end.
    c.paint(pen.dilated(1).united(nib.dilated(1)), Palettes::Black);
    c.paint(pen, Palettes::Blue);
    Shape barrelLight(N, N);
    barrelLight.addStroke({{26, 5.5}, {15.5, 19.5}}, 1.0);
    c.paint(barrelLight.intersected(pen), Palettes::Cyan);
    c.paint(nib, Palettes::Yellow);
    return c;
}

Canvas ToolbarArt::questionMark()
{
    Canvas c(N, N);
    Shape mark(N, N);
    // From 3.3 to 6.6 radians the arc runs from the left over the top to the lower right; the two
    // added points then draw the stem down towards the dot.
    QList<QPointF> hook = Shape::ellipsePoints(15, 10, 6.5, 5.5, 3.3, 6.6, 16);
    hook.append({15.5, 17});
    hook.append({15, 20});
    mark.addStroke(hook, 4.0);
    mark.addEllipse(15, 25.5, 2.4, 2.4);
    inked(c, mark, Palettes::Blue);
    Shape shine(N, N);
    shine.addStroke(Shape::ellipsePoints(15, 10, 6.5, 5.5, 3.7, 4.6, 4), 1.0);
    c.paint(shine.intersected(mark), Palettes::Cyan);
    return c;
}

Canvas ToolbarArt::strip()
{
    Canvas sheet(5 * N, 2 * N, Palettes::Black, true);
    const Canvas symbols[] = {raisedHand(), bubble(), wrungStrip(), paperAndPen(), questionMark()};
    for (int i = 0; i < 5; ++i) {
        // Symbol i takes columns i * 30 to i * 30 + 29: picture in rows 0 to 29, mask in rows 30
        // to 59.
        sheet.place(symbols[i].pictureOnBlack(), i * N, 0);
        sheet.place(symbols[i].mask(), i * N, N);
    }
    return sheet;
}
