#pragma once
// Native menus built from the window's menu items as they are now.

#include <windows.h>

#include <optional>

#include "base/UniqueResource.h"
#include "runtime/Window.h"

// A menu item's command: 20000 plus its position among the window's menu items.
UINT MenuCommandOf(const Window& window, Unit item);
std::optional<Unit> MenuItemOfCommand(const Window& window, UINT command);

// Appends the visible items under parent: greyed and checked as set, "-" as a separator,
// an item with items of its own as a nested pop-up.
void AppendMenuItems(HMENU menu, const Window& window, Unit parent);

// The menu bar, or none when no top-level item is visible: an empty bar still takes a row.
UniqueMenu BuildMenuBar(const Window& window);
