// Reads the tool's edit fields from the outside, as another program can: prints the
// text of every edit child of the tool's window, one line each in hexadecimal bytes.
// Exit code 1 when no such window is shown.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK PrintEditText(HWND child, LPARAM) {
    char className[16] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Edit") != 0) {
        return TRUE;
    }
    // Through the message, not GetWindowTextA: that one does not ask another process's controls.
    char text[1024] = {};
    const LRESULT length = SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    for (LRESULT i = 0; i < length; ++i) {
        std::printf("%02x", static_cast<unsigned char>(text[i]));
    }
    std::printf("\n");
    return TRUE;
}

}  // namespace

int main() {
    const HWND window = FindWindowA("TarnvaleWindow", nullptr);
    if (window == nullptr || !IsWindowVisible(window)) {
        return 1;
    }
    EnumChildWindows(window, PrintEditText, 0);
    return 0;
}
