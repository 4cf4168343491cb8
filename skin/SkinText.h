#pragma once
// Fonts and text drawing shared by the frame and the units.

#include <windows.h>

#include "text/Text.h"

namespace skin {

// The bold font of the window title and of group box titles.
HFONT TitleFont();

// Height of one line of UnitFont, as a native EDIT spaces its lines.
int UnitLineHeight();

// Width of a text in a font, measured on the screen.
int TextWidth(HFONT font, const Text& text);

// White, cyan, magenta, green: colours that need a dark ground to read.
bool IsLightColour(COLORREF colour);

// Draws text with DrawTextA's format flags on a transparent background.
void DrawUnitText(HDC dc, const RECT& box, const Text& text, COLORREF colour, HFONT font,
                  UINT format);

}  // namespace skin
