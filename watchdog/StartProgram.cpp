/*
 * Starts the runtime first, then loads the main window from its data, then runs messages until the
 * window closes.
 */
#include "watchdog/StartProgram.h"

#include "runtime/Startup.h"
#include "watchdog/WindowData.h"

int StartProgram() {
    StartRuntime();
    LoadStartWindow(MainWindowData());
    RunMessageLoop();
    return 0;
}
