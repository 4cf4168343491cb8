/*
 * Judges whether a colour is light by its relative luminance, and draws unit text in a chosen font
 * and colour on a transparent background.
 */
#include <cmath>

#include "skin/GdiHandles.h"
#include "skin/SkinText.h"

namespace skin {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // The result is linear light from 0 to 1. Values up to 0.04045 are scaled straight down, and
    // brighter ones follow a 2.4 power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

// Relative luminance; red (0.21) counts as dark, magenta (0.28) as light.
bool IsLightColour(COLORREF colour) {
    const double luminance = 0.2126 * Linear(GetRValue(colour)) +
                             0.7152 * Linear(GetGValue(colour)) +
                             0.0722 * Linear(GetBValue(colour));
    return luminance > 0.25;
}

void DrawUnitText(HDC dc, const RECT& box, const Text& text, COLORREF colour, HFONT font,
                  UINT format) {
    if (text.empty()) return;
    KeepDCState keep(dc);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT textBox = box;
    // DT_NOPREFIX draws an ampersand as itself instead of underlining the next character. The box
    // is copied because DrawTextA takes a writable rectangle.
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &textBox, format | DT_NOPREFIX);
}

}  // namespace skin
