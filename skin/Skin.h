#pragma once
// The look of the window: the frame that replaces the system's title bar, and the
// windowless units the host paints into its client area. Places are client pixels.

#include <windows.h>

#include "text/Text.h"

namespace skin {

enum class Look { Normal, Hot, Pressed, Disabled };

// The whole window: background, title strip with the title, and the two frame buttons.
void DrawFrame(HDC dc, const RECT& client, const Text& title, Look closeLook, Look minimiseLook);
RECT FrameCloseButton(const RECT& client);
RECT FrameMinimiseButton(const RECT& client);
// The title strip, not over a frame button: a press here drags the window.
bool InFrameDragArea(const RECT& client, POINT p);

// Fills its panel: paint it before the units that stand on it.
void DrawGroupBox(HDC dc, const RECT& box, const Text& title, COLORREF titleColour);
void DrawLabel(HDC dc, const RECT& box, const Text& text, COLORREF colour);
// A disabled button still shows its caption in its caption colour.
void DrawButton(HDC dc, const RECT& box, const Text& caption, COLORREF captionColour, Look look);

// An edit field is a native EDIT child placed at EditTextArea(field); the skin paints the
// frame around it. The host answers WM_CTLCOLOREDIT / WM_CTLCOLORSTATIC for the child with
// EditBackground and EditTextColour (a disabled or read-only EDIT asks with the latter).
// A WS_DISABLED EDIT draws its text grey whatever colour it is given: a field that must stay
// readable while it refuses input is better read-only.
void DrawEditFrame(HDC dc, const RECT& field, bool disabled);
RECT EditTextArea(const RECT& field);

// Kept for the process lifetime; callers select them but never delete them.
HFONT UnitFont();
HBRUSH EditBackground(bool disabled);
COLORREF EditTextColour(bool disabled);

// The window's and the tray's icon: an ICO file of one 48 x 48 image, 24-bit colour.
const ByteSet& IconData();

}  // namespace skin
