#include "watchdog/StartupHandlers.h"

#include "runtime/Properties.h"
#include "watchdog/AddressSeam.h"
#include "watchdog/ProcessUtils.h"
#include "watchdog/ServerStatus.h"

namespace {

AddressSeam systemAddresses;
AddressSeam* addressSeam = &systemAddresses;

void ShowStatusAtStart(Window& window, bool serverRuns) {
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaptionColour,
                  serverRuns ? kServerRunningColour : kServerStoppedColour);
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaption,
                  serverRuns ? kServerRunningCaption : kServerStoppedCaption);
    WriteProperty(window, Unit::服务器状态, prop::kMenuCaption,
                  serverRuns ? kServerRunningMenuCaption : kServerStoppedMenuCaption);
}

}  // namespace

void UseAddressSeam(AddressSeam* seam) { addressSeam = seam ? seam : &systemAddresses; }

Text AddressText(const Text& local, const Text& external) {
    return "【本机IP:" + local + "】\r\n【外网IP:" + external + "】";
}

void OnWindowCreated(Window& window) {
    // The tray menu pops up from the notification area; it has no place in the menu bar.
    WriteProperty(window, Unit::托盘菜单, prop::kMenuVisible, std::int32_t{0});
    // The status item only shows the status.
    WriteProperty(window, Unit::服务器状态, prop::kMenuGreyed, std::int32_t{1});
    ShowStatusAtStart(window, ProcessExists(kServerExecutable, false));
    const Text local = addressSeam->Local();
    // Both web requests run here, before the window is first shown.
    const Text external = addressSeam->External();
    WriteProperty(window, Unit::编辑框EX4, prop::kEditContent, AddressText(local, external));
}
