#include "runtime/PopupMenu.h"

#include "base/UniqueResource.h"
#include "runtime/MenuBar.h"

void PopUpMenuAtCursor(HWND owner, const Window& window, Unit item) {
    UniqueMenu menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    AppendMenuItems(menu.Get(), window, item);
    POINT cursor{};
    GetCursorPos(&cursor);
    // A menu whose owner is not in the foreground does not close on a click elsewhere.
    SetForegroundWindow(owner);
    TrackPopupMenu(menu.Get(), TPM_RIGHTALIGN | TPM_LEFTBUTTON | TPM_TOPALIGN, cursor.x - 5, cursor.y - 5, 0, owner,
                   nullptr);
    // Forces a task switch to the owner; without it the next pop-up can vanish at once.
    PostMessageA(owner, WM_NULL, 0, 0);
}
