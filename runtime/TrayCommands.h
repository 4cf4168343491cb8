#pragma once
// The tray commands handlers use: the window's notification-area icon and its pop-up menu.

#include "runtime/Unit.h"
#include "text/Text.h"

class Window;

// With ICO data: shows an icon made from it with the tip (cut to 62 bytes), or replaces
// the icon shown. Without: removes the icon shown, if any.
void SetTrayIcon(Window& window, const ByteSet* iconData = nullptr, const Text& tip = Text());

// Pops up the sub-items of a menu item of the window at the cursor and returns when the
// menu closes. An item that is not the window's or has no sub-items shows nothing.
void PopupTrayMenu(Window& window, Unit topLevelItem);
