#include "watchdog/DetectionHandlers.h"

#include "runtime/ProgramStart.h"
#include "runtime/Properties.h"
#include "text/TextEdit.h"
#include "watchdog/ProcessUtils.h"
#include "watchdog/RestartScript.h"
#include "watchdog/ServerStatus.h"

namespace {

// The caption of 按钮EX2 (and of the tray item) is the detection state.
const Text kDetectionOff = "开始检测";
const Text kDetectionOn = "关闭检测";

// The console of the previous run of the script, waiting at its pause, is one such
// process; any other console may be the first one listed, and it is ended all the same.
const Text kConsoleExecutable = "cmd.exe";

void SwitchOn(Window& window) {
    const std::int32_t period = ToInt(ReadTextProperty(window, Unit::编辑框EX3, prop::kEditContent));
    // Such a period never ticks: saying that detection runs would report a failure as success.
    if (period <= 0) {
        return;
    }
    WriteProperty(window, Unit::时钟1, prop::kTimerPeriod, period);
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaption, "【检测中】");
    WriteProperty(window, Unit::服务器状态, prop::kMenuCaption, "检测中...");
    WriteProperty(window, Unit::开始检测, prop::kMenuCaption, kDetectionOn);
    WriteProperty(window, Unit::按钮EX2, prop::kButtonCaption, kDetectionOn);
    WriteProperty(window, Unit::标签EX9, prop::kLabelText, "【检测中】");
}

void SwitchOff(Window& window) {
    WriteProperty(window, Unit::时钟1, prop::kTimerPeriod, std::int32_t{0});
    WriteProperty(window, Unit::标签EX9, prop::kLabelText, "【已关闭检测】");
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaption, "【已关闭检测】");
    WriteProperty(window, Unit::服务器状态, prop::kMenuCaption, "已关闭检测");
    WriteProperty(window, Unit::开始检测, prop::kMenuCaption, kDetectionOff);
    WriteProperty(window, Unit::按钮EX2, prop::kButtonCaption, kDetectionOff);
}

void ShowServerRunning(Window& window) {
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaptionColour, kServerRunningColour);
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaption, kServerRunningCaption);
    WriteProperty(window, Unit::标签EX9, prop::kLabelText, kServerRunningCaption);
    WriteProperty(window, Unit::服务器状态, prop::kMenuCaption, kServerRunningMenuCaption);
}

void RestartServer(Window& window, std::uint32_t consoleId) {
    WriteProperty(window, Unit::标签EX9, prop::kLabelText, "【重启中】");
    WriteProperty(window, Unit::服务器状态, prop::kMenuCaption, "重启中...");
    WriteProperty(window, Unit::按钮EX1, prop::kButtonCaption, "【重启中】");
    // Given explicitly, also as 0: an omitted id would end the tool itself.
    TerminateProcessById(consoleId);
    // Quoted: unquoted, a folder name with a space makes CreateProcessA try the shorter
    // prefixes first ("C:\Program.exe" for "C:\Program Files\...") and run whatever is there.
    RunProgram("\"" + RestartScriptPath() + "\"");
}

}  // namespace

void OnDetectionToggle(Window& window) {
    const Text caption = ReadTextProperty(window, Unit::按钮EX2, prop::kButtonCaption);
    if (caption == kDetectionOff) {
        SwitchOn(window);
    } else if (caption == kDetectionOn) {
        SwitchOff(window);
    }
}

void OnTrayMenuDetection(Window& window) {
    OnDetectionToggle(window);
}

void OnDetectionTick(Window& window) {
    // Both look-ups on every tick, before anything is written.
    const bool serverRuns = ProcessExists(kServerExecutable, false);
    const std::uint32_t consoleId = FindProcessId(kConsoleExecutable, false);
    if (serverRuns) {
        ShowServerRunning(window);
    } else {
        RestartServer(window, consoleId);
    }
}
