// Loads the main window the way the tool does, but so that loading fails, and is ended
// by the runtime's error box. Argument: how loading fails.
//   data    the window data lacks the window's own entry
//   window  the system refuses to create the window
//   unit    the system refuses to create an edit field
//   last-edit  the system refuses only the last of the four edit fields, once the others
//              are made and hooked into the window
// Exit code 2 when loading did not fail.
#include <windows.h>

#include <cstring>

#include "runtime/Startup.h"
#include "watchdog/WindowData.h"

namespace {

const char* g_refusedClass = nullptr;
int g_allowedBeforeRefusal = 0;  // windows of that class created before the refusal

// A creation hook is the system's own way to veto a window, as a failing CreateWindowEx does.
LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        char name[64] = {};
        GetClassNameA(reinterpret_cast<HWND>(wParam), name, sizeof name);
        if (lstrcmpiA(name, g_refusedClass) == 0 && g_allowedBeforeRefusal-- <= 0) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    WindowDefinition data = MainWindowData();
    if (std::strcmp(argv[1], "data") == 0) {
        data.units.erase(data.units.begin());
    } else {
        g_refusedClass = std::strcmp(argv[1], "window") == 0 ? "TarnvaleWindow" : "Edit";
        g_allowedBeforeRefusal = std::strcmp(argv[1], "last-edit") == 0 ? 3 : 0;
        SetWindowsHookExA(WH_CBT, RefuseCreation, nullptr, GetCurrentThreadId());
    }
    StartRuntime();
    LoadStartWindow(data);
    return 2;
}
