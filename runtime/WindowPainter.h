#pragma once
// Paints the frame and the windowless units of the host window.

#include <windows.h>

#include "runtime/HitTest.h"

// hot: under the pointer; pressed: held down by the left button.
void PaintWindow(HDC dc, const Window& window, const RECT& client, HitTarget hot, HitTarget pressed);

// The host window's WM_PAINT: the whole client area drawn off-screen first, because the
// units overlap the frame's background, then copied in one go.
void PaintHost(HWND host, const Window& window, HitTarget hot, HitTarget pressed);
