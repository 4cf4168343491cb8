/*
 * Fills gradient shapes one pixel row at a time. FillRows works out each row's corner cut with
 * CornerInset and its colour with Blend. FillRounded, FillRoundedTop and FillBordered differ only
 * in which corners are cut, and in laying a face over a border.
 */
#include "skin/Shapes.h"

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// How far the row y (0-based from the nearer edge) is cut in at a rounded corner.
int CornerInset(int y, int radius) {
    if (y >= radius) return 0;
    // The cut is measured at the row's centre: with radius 4, the rows from the edge are cut in by
    // 2, 1, 0 and 0 pixels.
    const double dy = radius - y - 0.5;
    return static_cast<int>(std::lround(radius - std::sqrt(radius * radius - dy * dy)));
}

int Mix(int from, int to, int step, int steps) {
    return from + (to - from) * step / steps;
}

void FillRows(HDC dc, const RECT& area, int radius, bool roundBottom, COLORREF top,
              COLORREF bottom) {
    const int height = area.bottom - area.top;
    const int width = area.right - area.left;
    // The radius is held between 0 and half the shorter side.
    radius = std::max(0, std::min(radius, std::min(width, height) / 2));
    for (int y = 0; y < height; ++y) {
        const int fromEdge = roundBottom ? std::min(y, height - 1 - y) : y;
        const int inset = CornerInset(fromEdge, radius);
        const RECT row{area.left + inset, area.top + y, area.right - inset, area.top + y + 1};
        // Dividing by height - 1 puts the exact bottom colour on the last row; a one-row area gets
        // the top colour.
        FillSolid(dc, row, Blend(top, bottom, y, std::max(1, height - 1)));
    }
}

}  // namespace

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps) {
    if (steps <= 0) return from;
    return RGB(Mix(GetRValue(from), GetRValue(to), step, steps),
               Mix(GetGValue(from), GetGValue(to), step, steps),
               Mix(GetBValue(from), GetBValue(to), step, steps));
}

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void FillRounded(HDC dc, const RECT& area, int radius, COLORREF top, COLORREF bottom) {
    FillRows(dc, area, radius, true, top, bottom);
}

void FillRoundedTop(HDC dc, const RECT& area, int radius, COLORREF top, COLORREF bottom) {
    FillRows(dc, area, radius, false, top, bottom);
}

void FillBordered(HDC dc, const RECT& area, int radius, COLORREF border, COLORREF top,
                  COLORREF bottom) {
    FillRounded(dc, area, radius, border, border);
    RECT face = area;
    InflateRect(&face, -1, -1);
    // The face sits one pixel in, with a radius one smaller, leaving a one-pixel ring of border
    // colour that follows the corners.
    FillRounded(dc, face, radius - 1, top, bottom);
}

}  // namespace skin
