/*
 * Tray commands pass straight through to the window's host, and the pop-up is refused for a unit
 * the window lacks, a non-menu item or an item without sub-items.
 */
#include "runtime/TrayCommands.h"

#include <algorithm>

#include "runtime/Window.h"

void SetTrayIcon(Window& window, const ByteSet* iconData, const Text& tip) { window.Host().SetTrayIcon(iconData, tip); }

void PopupTrayMenu(Window& window, Unit topLevelItem) {
    const std::vector<Unit> units = window.Units();
    // Membership is checked first because DefinitionOf holds only for units the definition lists.
    if (std::find(units.begin(), units.end(), topLevelItem) == units.end() ||
        window.DefinitionOf(topLevelItem).kind != UnitKind::MenuItem || window.MenuItemsUnder(topLevelItem).empty()) {
        return;
    }
    window.Host().PopupMenu(topLevelItem);
}
