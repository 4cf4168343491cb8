/*
 * Maps the window's menu items to command identifiers and builds native menus from their current
 * state. A command is 20000 plus the item's index among all MenuItem units in the window's unit
 * order. MenuCommandOf and MenuItemOfCommand therefore stay inverse only while that list is the
 * same when a menu is built and when its command arrives.
 */
#include "runtime/MenuBar.h"

namespace {

constexpr UINT kFirstMenuCommand = 20000;

std::vector<Unit> AllMenuItems(const Window& window) {
    std::vector<Unit> items;
    for (const Unit unit : window.Units()) {
        if (window.DefinitionOf(unit).kind == UnitKind::MenuItem) {
            items.push_back(unit);
        }
    }
    return items;
}

}  // namespace

UINT MenuCommandOf(const Window& window, Unit item) {
    const std::vector<Unit> items = AllMenuItems(window);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) {
            return kFirstMenuCommand + static_cast<UINT>(i);
        }
    }
    return 0;
}

std::optional<Unit> MenuItemOfCommand(const Window& window, UINT command) {
    const std::vector<Unit> items = AllMenuItems(window);
    // The subtraction happens only after the lower check, so the unsigned difference never wraps.
    // For example, with three items, 20002 maps to the third item and 20003 gives none.
    if (command < kFirstMenuCommand || command - kFirstMenuCommand >= items.size()) {
        return std::nullopt;
    }
    return items[command - kFirstMenuCommand];
}

void AppendMenuItems(HMENU menu, const Window& window, Unit parent) {
    for (const Unit item : window.MenuItemsUnder(parent)) {
        const UnitState& state = window.State(item);
        if (!state.visible) {
            continue;
        }
        if (state.text == "-") {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT flags = (state.greyed ? MF_GRAYED : MF_ENABLED) | (state.checked ? MF_CHECKED : MF_UNCHECKED);
        if (window.MenuItemsUnder(item).empty()) {
            AppendMenuA(menu, MF_STRING | flags, MenuCommandOf(window, item), state.text.c_str());
            continue;
        }
        // The submenu is filled before it is appended, and it stays owned here so it is destroyed
        // if the append fails.
        UniqueMenu submenu(CreatePopupMenu());
        AppendMenuItems(submenu.Get(), window, item);
        // Once appended, the parent menu owns the submenu and destroys it with itself.
        if (AppendMenuA(menu, MF_POPUP | flags, reinterpret_cast<UINT_PTR>(submenu.Get()), state.text.c_str())) {
            submenu.Release();
        }
    }
}

UniqueMenu BuildMenuBar(const Window& window) {
    bool anyVisible = false;
    // Every top-level item is checked, visible or not, and one visible item is enough to build a
    // bar.
    for (const Unit item : window.MenuItemsUnder(Unit::窗口)) {
        anyVisible = anyVisible || window.State(item).visible;
    }
    if (!anyVisible) {
        return UniqueMenu();
    }
    UniqueMenu bar(CreateMenu());
    AppendMenuItems(bar.Get(), window, Unit::窗口);
    return bar;
}
