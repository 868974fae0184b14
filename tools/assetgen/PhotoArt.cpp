/*
 * Renders a square picture procedurally. scene returns an RGB colour for any point by layering
 * sky, two silhouette bands, a sea mirroring the sky, a translucent bubble and a bubble-wrap
 * strip, each layer mixed over the one before. picture samples every pixel centre and quantises it
 * to the colour cube of the 256-colour palette with a 4x4 ordered dither, so the result holds only
 * cube indices.
 */
#include "PhotoArt.h"

#include "Palettes.h"

#include <algorithm>
#include <cmath>

namespace {
struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    // Clamping makes any t outside 0..1 return one of the endpoints.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A cheap integer hash for ripples, so no generator state is involved.
double hashNoise(int x, int y)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeping 16 bits and dividing by 65535 gives a value from 0 to 1.
    return double((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

Rgb rainbow(double a)
{
    return {0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::cos(a - 2.094), 0.5 + 0.5 * std::cos(a + 2.094)};
}

constexpr double Horizon = 150.0;
const Rgb Zenith{28, 36, 104};
const Rgb Dusk{250, 150, 84};

Rgb sky(double x, double y)
{
    // Past the horizon the mixing weight exceeds 1 and clamps to Dusk.
    Rgb c = mix(Zenith, Dusk, std::pow(y / Horizon, 1.6));
    const double d = std::hypot(x - 168, y - 128);
    // A solid disc within 20 pixels of (168, 128), then a glow fading by a factor e every 30
    // pixels.
    if (d < 20)
        return mix({255, 236, 170}, {255, 200, 120}, d / 20.0);
    return mix(c, {255, 210, 140}, 0.6 * std::exp(-(d - 20) / 30.0));
}

Rgb scene(double x, double y)
{
    const double far = 138 + 7 * std::sin(x / 21.0) + 4 * std::sin(x / 8.0 + 1.3);
    const double near = 146 + 5 * std::sin(x / 31.0 + 2.0) + 2 * std::sin(x / 6.0);
    Rgb c;
    if (y < far) {
        c = sky(x, y);
    } else if (y < Horizon) {
        c = y < near ? Rgb{92, 64, 104} : Rgb{52, 40, 78};
    } else {
        // The sea mirrors the sky, broken into ripples; a glitter path under the sun.
        const double depth = (y - Horizon) / (PhotoArt::Size - Horizon);
        const double ripple = hashNoise(int(x / 3), int(y));
        // The sky is sampled mirrored about the horizon and shifted up 20: y 160 reads the sky at
        // y 120.
        c = mix(sky(x, 2 * Horizon - y - 20), {18, 40, 90}, 0.35 + 0.5 * depth);
        // The glitter band under x 168 widens from 10 to 50 pixels with depth.
        const double path = std::exp(-std::pow((x - 168) / (10 + 40 * depth), 2));
        if (ripple > 0.55)
            c = mix(c, {255, 220, 150}, path * (ripple - 0.4));
    }
    // The soap bubble: clear inside, a thin iridescent film and a window-shaped glint.
    const double bx = 78, by = 88, br = 42;
    const double d = std::hypot(x - bx, y - by) / br;
    if (d < 1.0) {
        // The sixth power keeps colour at the rim: weight about 0.016 at d 0.5 and 0.53 at d 0.9.
        const double film = std::pow(d, 6);
        c = mix(c, {255, 255, 255}, 0.08);
        const Rgb hue = rainbow(std::atan2(y - by, x - bx) * 2 + d * 6);
        c = mix(c, {hue.r * 255, hue.g * 255, hue.b * 255}, 0.55 * film);
        const double gx = (x - (bx - 16)) / 9, gy = (y - (by - 18)) / 6;
        if (gx * gx + gy * gy < 1)
            c = mix(c, {255, 255, 255}, 0.8);
    }
    // A strip of bubble wrap floating in front.
    if (y > 196) {
        const double cellW = 20, cellH = 14;
        const int row = int((y - 196) / cellH);
        // Odd rows are offset by half a cell, staggering the bubbles.
        const double ox = row % 2 ? cellW / 2 : 0;
        const double u = std::fmod(x + ox, cellW) - cellW / 2;
        const double v = std::fmod(y - 196, cellH) - cellH / 2;
        // r below 1 is inside an 8 by 5.8 ellipse around the cell centre; from 1 to 1.18 is its
        // darker ring.
        const double r = std::hypot(u / 8.0, v / 5.8);
        c = mix(c, {210, 200, 210}, 0.35);
        if (r < 1.0) {
            const double light = std::clamp(0.55 - 0.5 * (u + v) / 10.0, 0.0, 1.0);
            c = mix(c, {255, 235, 220}, 0.3 + 0.4 * light * (1 - r));
            if (std::hypot(u + 3, v + 2) < 1.6)
                c = {255, 255, 255};
        } else if (r < 1.18) {
            c = mix(c, {120, 90, 110}, 0.5);
        }
    }
    return c;
}
}

Canvas PhotoArt::picture()
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Canvas c(Size, Size, 0, true);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const Rgb rgb = scene(x + 0.5, y + 0.5);
            // The threshold lies in (0, 1) and is added before truncation, so a channel rounds up
            // in as many cells as its fraction: value 128 gives 2.51 and reaches level 3 in 8 of
            // the 16 cells.
            const double t = (bayer[y % 4][x % 4] + 0.5) / 16.0;
            auto level = [t](double v) { return std::clamp(int(v * 5.0 / 255.0 + t), 0, 5); };
            c.setPixel(x, y, quint8(Palettes::cubeIndex(level(rgb.r), level(rgb.g), level(rgb.b))));
        }
    }
    return c;
}
