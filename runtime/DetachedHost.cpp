/*
 * Each host call appends one line to effects_ through Record, in call order: the effect's name,
 * the unit's number and one value. ApplyVisible and ApplyShowState also keep their value for
 * IsVisible and ShowState to return.
 */
#include "runtime/DetachedHost.h"

void DetachedHost::Record(const char* what, Unit unit, long long value) {
    effects_.push_back(std::string(what) + " " + std::to_string(static_cast<int>(unit)) + " " +
                       std::to_string(value));
}

void DetachedHost::ApplyVisible(bool visible) {
    visible_ = visible;
    Record("ApplyVisible", Unit::窗口, visible);
}

void DetachedHost::ApplyShowState(std::int32_t state) {
    // Restore-and-centre leaves the window in its normal state.
    showState_ = state == 1 ? 0 : state;
    Record("ApplyShowState", Unit::窗口, state);
}

void DetachedHost::RebuildMenuBar() { Record("RebuildMenuBar", Unit::窗口, 0); }

void DetachedHost::RedrawUnit(Unit unit) { Record("RedrawUnit", unit, 0); }

void DetachedHost::ShowEditContent(Unit unit, const Text& content) {
    Record("ShowEditContent", unit, static_cast<long long>(content.size()));
}

void DetachedHost::StartTimer(Unit unit, std::int32_t period) { Record("StartTimer", unit, period); }

void DetachedHost::StopTimer(Unit unit) { Record("StopTimer", unit, 0); }

void DetachedHost::SetTrayIcon(const ByteSet* iconData, const Text& tip) {
    if (iconData == nullptr) {
        // No icon data means removal, recorded as -1.
        Record("SetTrayIcon", Unit::窗口, -1);
        return;
    }
    Record("SetTrayIcon", Unit::窗口, static_cast<long long>(iconData->size()));
    // The tip goes on the line Record has just added, after the icon's byte count.
    effects_.back() += " " + tip;
}

void DetachedHost::PopupMenu(Unit item) { Record("PopupMenu", item, 0); }
