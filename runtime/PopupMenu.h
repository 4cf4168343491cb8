#pragma once
// A pop-up menu of a window's menu items at the mouse cursor.

#include <windows.h>

#include "runtime/Window.h"

// The items under the given one as they are now, their right edge 5 pixels left of the
// cursor and their top 5 pixels above it. Returns when the menu closes; a chosen item
// reaches the owner as WM_COMMAND afterwards.
void PopUpMenuAtCursor(HWND owner, const Window& window, Unit item);
