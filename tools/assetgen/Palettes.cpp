/*
 * Builds the colour tables as QRgb lists whose positions are the palette indices used by Canvas
 * pictures.
 */
#include "Palettes.h"

QList<QRgb> Palettes::standard16()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QList<QRgb> Palettes::monochrome()
{
    return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
}

QList<QRgb> Palettes::clip256()
{
    QList<QRgb> palette = standard16();
    // The cube fills indices 16 to 231 in channel steps of 51, the order cubeIndex computes.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.append(qRgb(r * 51, g * 51, b * 51));
    for (int level = 0; level < GreyLevels; ++level) {
        // The grey ramp fills indices 232 to 253 from 8 to 248: level 21 gives 8 + 21*240/21 =
        // 248.
        const int v = 8 + level * 240 / (GreyLevels - 1);
        palette.append(qRgb(v, v, v));
    }
    palette.append(qRgb(0, 255, 255));
    palette.append(qRgb(255, 255, 255));
    return palette;
}
