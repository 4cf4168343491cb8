#include "watchdog/StartupHandlers.h"

#include "runtime/Properties.h"

void OnWindowCreated(Window& window) {
    // The tray menu pops up from the notification area; it has no place in the menu bar.
    WriteProperty(window, Unit::托盘菜单, prop::kMenuVisible, std::int32_t{0});
    // The status item only shows the status.
    WriteProperty(window, Unit::服务器状态, prop::kMenuGreyed, std::int32_t{1});
}
