#include "PointerArt.h"

namespace {
constexpr int N = PointerArt::Size;
constexpr quint8 Ink = 0;
constexpr quint8 Skin = 1;
}

Canvas PointerArt::fingertip(double halfWidth, double top, double nailHalfWidth, double nailHeight)
{
    const double cx = 15.5; // the hot spot column's centre
    Shape finger(N, N);
    finger.addEllipse(cx, top + halfWidth, halfWidth, halfWidth);
    finger.addRect(cx - halfWidth, top + halfWidth, cx + halfWidth, N);
    Canvas c(N, N);
    c.paint(finger, Skin);
    c.paint(finger.border(), Ink);

    // The nail: a rounded shield near the tip, with its pale half-moon at the base.
    const double nailTop = top + 2.5;
    Shape nail(N, N);
    nail.addEllipse(cx, nailTop + nailHalfWidth, nailHalfWidth, nailHalfWidth);
    nail.addRect(cx - nailHalfWidth, nailTop + nailHalfWidth, cx + nailHalfWidth, nailTop + nailHeight);
    c.paint(nail.border(), Ink);
    Shape moon(N, N);
    moon.addStroke(Shape::ellipsePoints(cx, nailTop + nailHeight, nailHalfWidth - 1.0, 2.0, 3.3, 6.1, 8), 0.9);
    c.paint(moon.intersected(nail.eroded()), Ink);

    // Knuckle creases further down.
    Shape creases(N, N);
    const double y = nailTop + nailHeight + 7.0;
    creases.addStroke({{cx - halfWidth * 0.5, y}, {cx + halfWidth * 0.5, y}}, 0.9);
    creases.addStroke({{cx - halfWidth * 0.35, y + 2}, {cx + halfWidth * 0.35, y + 2}}, 0.9);
    c.paint(creases.intersected(finger.eroded()), Ink);
    return c;
}

Canvas PointerArt::indexFinger()
{
    return fingertip(5.0, indexFingerHotSpot().y(), 2.6, 9.0);
}

Canvas PointerArt::thumb()
{
    return fingertip(8.0, thumbHotSpot().y(), 4.6, 11.0);
}

Canvas PointerArt::pointingHand()
{
    Shape hand(N, N);
    hand.addEllipse(6.5, 3.5, 2.6, 2.8);       // fingertip, top edge at y 1
    hand.addRect(3.9, 3.5, 9.1, 18);           // index finger
    hand.addEllipse(11.3, 13.8, 2.4, 2.4);     // folded fingers
    hand.addEllipse(15.6, 14.6, 2.4, 2.4);
    hand.addEllipse(19.7, 16.0, 2.3, 2.3);
    hand.addRect(3.9, 14, 22, 25);             // back of the hand
    hand.addEllipse(13, 24, 9, 5);
    hand.addStroke({{4.5, 20}, {2, 16.5}}, 4.0); // thumb against the finger
    hand.addRect(8, 26, 19, 31);               // wrist
    Canvas c(N, N);
    c.paint(hand, Skin);
    c.paint(hand.border(), Ink);
    Shape lines(N, N);
    lines.addStroke({{9.2, 14}, {9.2, 18}}, 0.8);
    lines.addStroke({{13.5, 15}, {13.5, 18.5}}, 0.8);
    lines.addStroke({{17.6, 16}, {17.6, 19.5}}, 0.8);
    lines.addStroke({{5, 7}, {8, 7}}, 0.8);   // nail of the pointing finger
    lines.addStroke({{8.5, 27}, {18.5, 27}}, 0.9); // cuff
    c.paint(lines.intersected(hand), Ink);
    return c;
}
