// Runs one watchdog action from wherever a test copies it, so the tool's directory can
// be a drive root or a folder with a space:
//   handler_runner save <memory> <jar>   the save button with these field contents
//   handler_runner tick                  one detection tick
//   handler_runner path                  writes the restart script's path to stdout
//   handler_runner end-self              ends itself by an omitted id; exit code 5 if it lives on

#include <cstdio>
#include <string>

#include "runtime/Properties.h"
#include "runtime/Window.h"
#include "watchdog/DetectionHandlers.h"
#include "watchdog/ProcessUtils.h"
#include "watchdog/RestartScript.h"
#include "watchdog/ScriptHandlers.h"
#include "watchdog/WindowData.h"

int main(int argc, char** argv) {
    const std::string action = argc > 1 ? argv[1] : "";
    Window window(MainWindowData());
    if (action == "save" && argc == 4) {
        WriteProperty(window, Unit::编辑框EX1, prop::kEditContent, Text(argv[2]));
        WriteProperty(window, Unit::编辑框EX2, prop::kEditContent, Text(argv[3]));
        OnSaveScriptClicked(window);
        return 0;
    }
    if (action == "tick") {
        OnDetectionTick(window);
        return 0;
    }
    if (action == "path") {
        const Text path = RestartScriptPath();
        std::fwrite(path.data(), 1, path.size(), stdout);
        return 0;
    }
    if (action == "end-self") {
        TerminateProcessById();
        return 5;
    }
    return 2;
}
