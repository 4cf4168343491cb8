#pragma once
// The window data: the window, its menu items and its units as one table of entries.

#include <cstdint>
#include <variant>
#include <vector>

#include "runtime/Unit.h"
#include "text/Text.h"

class Window;

// Handlers by their arguments: none, one or two 32-bit integers.
using EventHandler0 = void (*)(Window&);
using EventHandler1 = void (*)(Window&, std::int32_t);
using EventHandler2 = void (*)(Window&, std::int32_t, std::int32_t);
using EventHandler = std::variant<EventHandler0, EventHandler1, EventHandler2>;

struct EventBinding {
    int number;  // the event's number within its unit's kind
    EventHandler handler;
};

struct UnitPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Colours are COLORREF values, 0x00BBGGRR.
struct UnitDefinition {
    Unit unit;
    UnitKind kind;
    Unit parent;           // 窗口, a group box, or for a menu item the item above it
    UnitPlace place;       // relative to the parent; none for menu items and the window
    Text text;             // caption, label text, content, group box or frame title
    std::uint32_t colour;  // text, caption or title colour
    bool disabled;
    std::vector<EventBinding> events;
    bool multiLine = false;  // edit fields
};

struct WindowDefinition {
    UnitPlace place;  // outer size; left and top give way to the centred place
    Text title;
    ByteSet icon;     // an ICO file
    bool escCloses;
    std::vector<UnitDefinition> units;  // the window first, then menu items and units in order
};
