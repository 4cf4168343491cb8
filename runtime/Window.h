#pragma once
// The window model: every unit's values and the property and event rules, apart from
// how they are shown. A Window made from the window data alone runs with a detached
// host that shows nothing; the loader attaches the native host.

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/DetachedHost.h"
#include "runtime/Property.h"
#include "runtime/WindowDefinition.h"
#include "runtime/WindowHost.h"

// What a unit holds now; starts as the window data gives it.
struct UnitState {
    Text text;
    std::uint32_t colour = 0;
    bool visible = true;
    bool disabled = false;
    bool checked = false;  // menu items
    bool greyed = false;   // menu items
    std::int32_t period = 0;  // timers
};

class Window {
public:
    using WriteObserver = std::function<void(Unit unit, int number, const PropertyValue& value)>;

    explicit Window(const WindowDefinition& definition);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowDefinition& Definition() const { return definition_; }
    const UnitDefinition& DefinitionOf(Unit unit) const;
    const UnitState& State(Unit unit) const;

    // Not owned; nullptr goes back to the detached host.
    void AttachHost(WindowHost* host);
    WindowHost& Host() { return *host_; }
    // The detached host records what a native host would have done.
    DetachedHost& Detached() { return detached_; }

    // Sees every property write, in order, before it acts.
    void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    PropertyValue Read(Unit unit, int number) const;
    void Write(Unit unit, int number, const PropertyValue& value);

    // Runs the handler bound to the unit's event, if any; a handler takes as many of
    // the arguments as it has.
    void Fire(Unit unit, int event, std::int32_t first = 0, std::int32_t second = 0);

    // The user has changed an edit field: the content follows without a write.
    void StoreEditContent(Unit unit, const Text& content);

    // The unit's place measured from the window's top-left corner.
    UnitPlace PlaceInWindow(Unit unit) const;
    // Drawn only while its own and its parent's visible flags are set; disabled while
    // either disabled flag is.
    bool IsShown(Unit unit) const;
    bool IsDisabled(Unit unit) const;
    // The units in the order of the window data.
    std::vector<Unit> Units() const;
    // Menu items whose parent is the given one (窗口 for the top level), in order.
    std::vector<Unit> MenuItemsUnder(Unit parent) const;

private:
    void WriteWindow(int number, std::int32_t value);
    void WriteMenuItem(Unit unit, int number, const PropertyValue& value);
    void WriteTimerPeriod(Unit unit, std::int32_t value);

    WindowDefinition definition_;
    std::vector<int> entryOf_;  // by unit: index into definition_.units
    std::vector<UnitState> states_;
    DetachedHost detached_;
    WindowHost* host_ = &detached_;
    WriteObserver observer_;
};
