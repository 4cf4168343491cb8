#pragma once
// What lies under the pointer in the host window's client area.

#include <windows.h>

#include "runtime/Window.h"

struct HitTarget {
    enum class Kind { None, CloseButton, MinimiseButton, DragArea, Button, EditField };
    Kind kind = Kind::None;
    Unit unit = Unit::窗口;  // the button or the edit field

    bool operator==(const HitTarget& other) const { return kind == other.kind && unit == other.unit; }
    bool operator!=(const HitTarget& other) const { return !(*this == other); }
};

RECT ClientRectOf(const Window& window, Unit unit);

// The point a mouse message carries in its lParam, signed: it may lie left of or above the window.
inline POINT PointOf(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Only units that can take a press count: a disabled or hidden button or edit field is no
// target. An edit field's place counts whole, the frame around its native EDIT included.
HitTarget HitTest(const Window& window, const RECT& client, POINT point);
