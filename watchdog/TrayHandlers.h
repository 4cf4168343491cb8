#pragma once
// Hiding the main window to the notification area and bringing it back.

#include <cstdint>

class Window;

// Moved event of 窗口: a minimised window is hidden and the tray icon shown instead.
void OnWindowPositionChanged(Window& window);

// Tray event of 窗口: 1 (left button released) shows, restores and centres the window and
// removes the icon; 3 (right button released) pops up the tray menu; others do nothing.
void OnTrayEvent(Window& window, std::int32_t code);
