#pragma once
// Filled shapes drawn row by row with the DC brush: no pens or brushes to create.

#include <windows.h>

namespace skin {

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps);

void FillSolid(HDC dc, const RECT& area, COLORREF colour);

// Rows fade from top to bottom colour; corners are cut on a circle of the given radius.
void FillRounded(HDC dc, const RECT& area, int radius, COLORREF top, COLORREF bottom);

// The same with only the top corners cut: a header band on a rounded panel.
void FillRoundedTop(HDC dc, const RECT& area, int radius, COLORREF top, COLORREF bottom);

// A one-pixel border in borderColour around a gradient face.
void FillBordered(HDC dc, const RECT& area, int radius, COLORREF border, COLORREF top,
                  COLORREF bottom);

}  // namespace skin
