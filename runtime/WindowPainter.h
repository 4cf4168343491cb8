#pragma once
// Paints the frame and the windowless units of the host window.

#include <windows.h>

#include "runtime/HitTest.h"

// hot: under the pointer; pressed: held down by the left button.
void PaintWindow(HDC dc, const Window& window, const RECT& client, HitTarget hot, HitTarget pressed);
