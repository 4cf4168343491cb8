/*
 * Window keeps its definition, an index from each unit to its definition entry, and a mutable
 * state per unit seeded from that entry. Reads answer from the state, except the show state, which
 * comes from the host. Writes update the state and then ask the host to show the change: a redraw,
 * edit content, a menu bar rebuild, visibility, show state, or a timer start or stop. Events go to
 * the first matching binding, and parent links give a unit its place and its shown and disabled
 * state.
 */
#include "runtime/Window.h"

#include <algorithm>

namespace {

// The number of each kind's text and colour property; -1 when it has none.
int TextPropertyOf(UnitKind kind) {
    switch (kind) {
        case UnitKind::Button:
        case UnitKind::Label:
        case UnitKind::EditBox:
        case UnitKind::GroupBox:
            // 8 matches prop::kButtonCaption, kLabelText and kEditContent.
            return 8;
        default:
            return -1;
    }
}

int ColourPropertyOf(UnitKind kind) {
    switch (kind) {
        case UnitKind::Button:
            return prop::kButtonCaptionColour;
        case UnitKind::Label:
            return 13;
        case UnitKind::GroupBox:
            return 15;
        default:
            return -1;
    }
}

}  // namespace

Window::Window(const WindowDefinition& definition)
    : definition_(definition), entryOf_(kUnitCount, -1), states_(kUnitCount) {
    for (std::size_t i = 0; i < definition_.units.size(); ++i) {
        const UnitDefinition& entry = definition_.units[i];
        entryOf_[static_cast<std::size_t>(entry.unit)] = static_cast<int>(i);
        UnitState& state = states_[static_cast<std::size_t>(entry.unit)];
        state.text = entry.text;
        state.colour = entry.colour;
        state.disabled = entry.disabled;
    }
}

const UnitDefinition& Window::DefinitionOf(Unit unit) const {
    return definition_.units[static_cast<std::size_t>(entryOf_[static_cast<std::size_t>(unit)])];
}

const UnitState& Window::State(Unit unit) const { return states_[static_cast<std::size_t>(unit)]; }

// Null falls back to detached_, so host_ points at an object either way.
void Window::AttachHost(WindowHost* host) { host_ = host ? host : &detached_; }

PropertyValue Window::Read(Unit unit, int number) const {
    const UnitDefinition& entry = DefinitionOf(unit);
    const UnitState& state = State(unit);
    if (entry.kind == UnitKind::Window) {
        // Taken from the host rather than the stored state, so it reflects the real window.
        if (number == prop::kShowState) {
            return host_->ShowState();
        }
        if (number == prop::kVisible) {
            return std::int32_t{state.visible};
        }
        return std::int32_t{0};
    }
    if (entry.kind == UnitKind::MenuItem) {
        switch (number) {
            case prop::kMenuCaption:
                return state.text;
            case prop::kMenuChecked:
                return std::int32_t{state.checked};
            case prop::kMenuGreyed:
                return std::int32_t{state.greyed};
            case prop::kMenuVisible:
                return std::int32_t{state.visible};
            default:
                return std::int32_t{0};
        }
    }
    // Other units share properties 0 to 3 from the definition's place, relative to the parent,
    // plus 5 (visible) and 6 (disabled). Write has no branch for 0 to 3, so these keep the
    // definition's values.
    const UnitPlace& place = entry.place;
    switch (number) {
        case 0:
            return place.left;
        case 1:
            return place.top;
        case 2:
            return place.width;
        case 3:
            return place.height;
        case 5:
            return std::int32_t{state.visible};
        case 6:
            return std::int32_t{state.disabled};
        default:
            break;
    }
    // TextPropertyOf gives -1 for a timer, so number 8 means the period here and never reaches the
    // text branch.
    if (entry.kind == UnitKind::Timer && number == prop::kTimerPeriod) {
        return state.period;
    }
    if (number == TextPropertyOf(entry.kind)) {
        return state.text;
    }
    if (number == ColourPropertyOf(entry.kind)) {
        // The colour is stored unsigned and returned bit for bit as a signed value.
        return static_cast<std::int32_t>(state.colour);
    }
    return std::int32_t{0};
}

void Window::Write(Unit unit, int number, const PropertyValue& value) {
    // The observer sees every write first, including ones dropped below or ones that change
    // nothing.
    if (observer_) {
        observer_(unit, number, value);
    }
    const UnitKind kind = DefinitionOf(unit).kind;
    UnitState& state = states_[static_cast<std::size_t>(unit)];
    if (kind == UnitKind::Window) {
        WriteWindow(number, PropertyAsInt(value));
    } else if (kind == UnitKind::MenuItem) {
        WriteMenuItem(unit, number, value);
    } else if (kind == UnitKind::Timer && number == prop::kTimerPeriod) {
        WriteTimerPeriod(unit, PropertyAsInt(value));
    } else if (kind == UnitKind::EditBox && number == prop::kEditContent) {
        state.text = PropertyAsText(value);
        host_->ShowEditContent(unit, state.text);
    } else if (number == TextPropertyOf(kind)) {
        state.text = PropertyAsText(value);
        host_->RedrawUnit(unit);
    } else if (number == ColourPropertyOf(kind)) {
        state.colour = static_cast<std::uint32_t>(PropertyAsInt(value));
        host_->RedrawUnit(unit);
    }
}

void Window::WriteWindow(int number, std::int32_t value) {
    if (number == prop::kVisible) {
        // Stored as well as applied, so a later read of property 5 returns what was written.
        states_[static_cast<std::size_t>(Unit::窗口)].visible = value != 0;
        host_->ApplyVisible(value != 0);
    } else if (number == prop::kShowState) {
        // A hidden window only keeps the value, and nothing reads it back: a read gives the
        // window's actual state.
        if (host_->IsVisible()) {
            // Out-of-range states are clamped: 7 becomes 3 (maximised) and -2 becomes 0.
            host_->ApplyShowState(std::clamp(value, show::kNormal, show::kMaximised));
        }
    }
}

void Window::WriteMenuItem(Unit unit, int number, const PropertyValue& value) {
    UnitState& state = states_[static_cast<std::size_t>(unit)];
    bool changed = false;
    // changed reflects only the one field this write touches, so the menu bar is rebuilt only when
    // a value really differs.
    auto update = [&changed](auto& field, auto newValue) {
        changed = field != newValue;
        field = newValue;
    };
    switch (number) {
        case prop::kMenuCaption:
            update(state.text, PropertyAsText(value));
            break;
        case prop::kMenuChecked:
            update(state.checked, PropertyAsInt(value) != 0);
            break;
        case prop::kMenuGreyed:
            update(state.greyed, PropertyAsInt(value) != 0);
            break;
        case prop::kMenuVisible:
            update(state.visible, PropertyAsInt(value) != 0);
            break;
        default:
            break;
    }
    if (changed) {
        host_->RebuildMenuBar();
    }
}

void Window::WriteTimerPeriod(Unit unit, std::int32_t value) {
    UnitState& state = states_[static_cast<std::size_t>(unit)];
    // A negative period counts as 0 and stops the timer: a period of 100 followed by a write of -5
    // stops it and stores 0.
    const std::int32_t period = std::max<std::int32_t>(value, 0);
    // The same period again must neither restart nor delay the next tick.
    if (period == state.period) {
        return;
    }
    // The running timer is stopped before the new one starts, so going from 100 to 250 gives one
    // stop and one start.
    if (state.period > 0) {
        host_->StopTimer(unit);
    }
    state.period = period;
    if (period > 0) {
        host_->StartTimer(unit, period);
    }
}

void Window::Fire(Unit unit, int event, std::int32_t first, std::int32_t second) {
    // Only the first binding with this event number runs. The handler's arity decides whether it
    // gets first, second or neither.
    for (const EventBinding& binding : DefinitionOf(unit).events) {
        if (binding.number != event) {
            continue;
        }
        if (auto handler = std::get_if<EventHandler0>(&binding.handler)) {
            (*handler)(*this);
        } else if (auto handler1 = std::get_if<EventHandler1>(&binding.handler)) {
            (*handler1)(*this, first);
        } else if (auto handler2 = std::get_if<EventHandler2>(&binding.handler)) {
            (*handler2)(*this, first, second);
        }
        return;
    }
}

// Unlike a kEditContent write, this updates the state only, with no observer or host call.
void Window::StoreEditContent(Unit unit, const Text& content) {
    states_[static_cast<std::size_t>(unit)].text = content;
}

UnitPlace Window::PlaceInWindow(Unit unit) const {
    const UnitDefinition& entry = DefinitionOf(unit);
    UnitPlace place = entry.place;
    // Menu items and the window's direct children keep their own place. Other units add each
    // ancestor's offset, so a label at (10,20) in a group box at (100,50) lands at (110,70).
    if (entry.parent != Unit::窗口 && entry.kind != UnitKind::MenuItem) {
        const UnitPlace parent = PlaceInWindow(entry.parent);
        place.left += parent.left;
        place.top += parent.top;
    }
    return place;
}

bool Window::IsShown(Unit unit) const {
    const UnitDefinition& entry = DefinitionOf(unit);
    // The unit and each ancestor below the window must be visible, while the window's own
    // visibility is not consulted.
    return State(unit).visible && (entry.parent == Unit::窗口 || IsShown(entry.parent));
}

bool Window::IsDisabled(Unit unit) const {
    const UnitDefinition& entry = DefinitionOf(unit);
    return State(unit).disabled || (entry.parent != Unit::窗口 && IsDisabled(entry.parent));
}

std::vector<Unit> Window::Units() const {
    std::vector<Unit> units;
    for (const UnitDefinition& entry : definition_.units) {
        units.push_back(entry.unit);
    }
    return units;
}

// Direct children only, in definition order.
std::vector<Unit> Window::MenuItemsUnder(Unit parent) const {
    std::vector<Unit> items;
    for (const UnitDefinition& entry : definition_.units) {
        if (entry.kind == UnitKind::MenuItem && entry.parent == parent) {
            items.push_back(entry.unit);
        }
    }
    return items;
}
