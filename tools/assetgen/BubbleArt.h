#pragma once

#include "Canvas.h"
#include "Shape.h"

// The bubble sprite sheets: three colour columns and a shared mask column, intact bubble in
// row 0 and popped film in row 1.
class BubbleArt {
public:
    enum Tint { WhiteTint, CyanTint, MagentaTint };

    // The parts of one cell; the colour cells differ only in the colours given to them, so every
    // colour cell has the same opaque pixels and one mask fits all three.
    struct Parts {
        Shape outline;
        Shape shade;
        Shape highlight;
        Shape floor;
        Shape all() const { return outline.united(shade).united(highlight).united(floor); }
    };

    static Parts intact(int width, int height);
    static Parts popped(int width, int height);
    static Canvas colourCell(const Parts &parts, Tint tint);
    // The whole sheet, four cells wide and two high, every pixel set (pictures on black).
    static Canvas sheet(int cellWidth, int cellHeight);
};
