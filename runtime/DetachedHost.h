#pragma once
// The host of a window that is not on the screen: it keeps the visible flag and show
// state it is given and records every effect, so handlers run without a native window.

#include <string>
#include <vector>

#include "runtime/WindowHost.h"

class DetachedHost : public WindowHost {
public:
    bool IsVisible() const override { return visible_; }
    void ApplyVisible(bool visible) override;
    std::int32_t ShowState() const override { return showState_; }
    void ApplyShowState(std::int32_t state) override;
    void RebuildMenuBar() override;
    void RedrawUnit(Unit unit) override;
    void ShowEditContent(Unit unit, const Text& content) override;
    void StartTimer(Unit unit, std::int32_t period) override;
    void StopTimer(Unit unit) override;
    void SetTrayIcon(const ByteSet* iconData, const Text& tip) override;
    void PopupMenu(Unit item) override;

    // Effects in order, e.g. "StartTimer 18 1000" (unit by its number), "SetTrayIcon 0 7358 Tarnvale"
    // (icon bytes and tip) or "SetTrayIcon 0 -1" (removal).
    const std::vector<std::string>& Effects() const { return effects_; }
    void ClearEffects() { effects_.clear(); }

private:
    void Record(const char* what, Unit unit, long long value);

    bool visible_ = false;
    std::int32_t showState_ = 0;
    std::vector<std::string> effects_;
};
