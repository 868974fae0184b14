#include "PumpArt.h"

#include "Palettes.h"

namespace {
constexpr int N = PumpArt::Size;
const quint8 Ink = Palettes::Black;
const quint8 Red = Palettes::Red;
const quint8 DarkRed = Palettes::DarkRed;
const quint8 Pink = quint8(Palettes::cubeIndex(5, 3, 3));
const quint8 Steel = Palettes::LightGrey;
const quint8 Rubber = quint8(Palettes::cubeIndex(1, 1, 1));
}

Canvas PumpArt::frame(int n)
{
    Canvas c(N, N, quint8(Palettes::ClipCyan), true);

    Shape plate(N, N);
    plate.addRect(3, 28, 21, 31);
    c.paint(plate.shifted(0, 1), Ink); // a dark line under the foot plate
    c.paint(plate, Palettes::Grey);

    // The hose leaves the foot of the barrel and climbs beside it; it fattens with each stroke.
    Shape hose(N, N);
    const double width = 2.0 + 0.9 * n;
    hose.addStroke({{16, 25.5}, {21, 26}, {24.5, 23.5}, {26, 18}, {26, 11}}, width);
    c.paint(hose.dilated(1), Ink);
    c.paint(hose, Rubber);
    Shape nozzle(N, N);
    nozzle.addRect(24.5, 6, 27.5, 10);
    c.paint(nozzle.dilated(1), Ink);
    c.paint(nozzle, Steel);

    // Barrel with its cap.
    Shape barrel(N, N);
    barrel.addRect(8, 15, 16, 28);
    Shape cap(N, N);
    cap.addRect(7, 13, 17, 15);
    c.paint(barrel.dilated(1).united(cap.dilated(1)), Ink);
    c.paint(barrel, Red);
    Shape left(N, N);
    left.addRect(9, 15, 10, 28);
    c.paint(left, Pink);
    Shape right(N, N);
    right.addRect(14, 15, 16, 28);
    c.paint(right, DarkRed);
    c.paint(cap, DarkRed);

    // The plunger: rod and T handle, lower in every frame.
    const int handleTop = 2 + 3 * n;
    Shape rod(N, N);
    rod.addRect(11, handleTop + 2, 13, 13);
    c.paint(rod, Steel);
    Shape handle(N, N);
    handle.addRect(4, handleTop, 20, handleTop + 2);
    c.paint(handle.dilated(1), Ink);
    c.paint(handle, Red);
    Shape grip(N, N);
    grip.addRect(4, handleTop + 1, 20, handleTop + 2);
    c.paint(grip, DarkRed);

    // The ground colour must own the top-left corner: the player takes it as transparent.
    c.setPixel(0, 0, quint8(Palettes::ClipCyan));
    return c;
}

QList<Canvas> PumpArt::frames()
{
    QList<Canvas> all;
    for (int n = 0; n < FrameCount; ++n)
        all.append(frame(n));
    return all;
}
