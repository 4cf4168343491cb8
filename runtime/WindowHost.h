#pragma once
// What the window model asks of whatever shows it. The model keeps every value and
// applies the property rules; a host only carries out their effects.

#include <cstdint>

#include "runtime/Unit.h"
#include "text/Text.h"

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The window on the screen (true) or off it.
    virtual bool IsVisible() const = 0;
    virtual void ApplyVisible(bool visible) = 0;
    // 2 minimised, 3 maximised, else 0.
    virtual std::int32_t ShowState() const = 0;
    // Called only while the window is visible, with a state from 0 to 3.
    virtual void ApplyShowState(std::int32_t state) = 0;

    virtual void RebuildMenuBar() = 0;
    // A caption, text or colour of the unit has changed.
    virtual void RedrawUnit(Unit unit) = 0;
    virtual void ShowEditContent(Unit unit, const Text& content) = 0;

    virtual void StartTimer(Unit unit, std::int32_t period) = 0;
    virtual void StopTimer(Unit unit) = 0;

    // The notification-area icon: made from the ICO data and shown with the tip, or with
    // no data removed.
    virtual void SetTrayIcon(const ByteSet* iconData, const Text& tip) = 0;
    // The sub-items of a menu item that has some, at the cursor; returns when the menu closes.
    virtual void PopupMenu(Unit item) = 0;
};
