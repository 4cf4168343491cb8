#pragma once
// What lies under the pointer in the host window's client area.

#include <windows.h>

#include "runtime/Window.h"

struct HitTarget {
    enum class Kind { None, CloseButton, MinimiseButton, DragArea, Button };
    Kind kind = Kind::None;
    Unit unit = Unit::窗口;  // the button, for Kind::Button

    bool operator==(const HitTarget& other) const { return kind == other.kind && unit == other.unit; }
    bool operator!=(const HitTarget& other) const { return !(*this == other); }
};

RECT ClientRectOf(const Window& window, Unit unit);

// Only units that can take a press count: a disabled or hidden button is no target.
HitTarget HitTest(const Window& window, const RECT& client, POINT point);
