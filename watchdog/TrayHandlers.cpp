/*
 * Swaps the main window for a tray icon and back. Minimising hides the window and shows the icon
 * with its tip. A left-button release on the icon restores the window and removes the icon, and a
 * right-button release pops up the tray menu.
 */
#include "watchdog/TrayHandlers.h"

#include "runtime/Properties.h"
#include "runtime/TrayCommands.h"
#include "skin/Skin.h"

namespace {

constexpr char kTrayTip[] = "Tarnvale";

constexpr std::int32_t kLeftButtonReleased = 1;
constexpr std::int32_t kRightButtonReleased = 3;

}  // namespace

void OnWindowPositionChanged(Window& window) {
    if (ReadIntProperty(window, Unit::窗口, prop::kShowState) != show::kMinimised) {
        return;
    }
    WriteProperty(window, Unit::窗口, prop::kVisible, std::int32_t{0});
    SetTrayIcon(window, &skin::IconData(), kTrayTip);
}

void OnTrayEvent(Window& window, std::int32_t code) {
    if (code == kLeftButtonReleased) {
        // Shown first: the show state acts only on a visible window.
        WriteProperty(window, Unit::窗口, prop::kVisible, std::int32_t{1});
        WriteProperty(window, Unit::窗口, prop::kShowState, show::kRestoreAndCentre);
        // Called with the window alone, which takes the icon away again.
        SetTrayIcon(window);
    } else if (code == kRightButtonReleased) {
        PopupTrayMenu(window, Unit::托盘菜单);
    }
}
