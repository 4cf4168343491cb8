#include "runtime/RuntimeError.h"

#include <windows.h>

Text RuntimeErrorText(const Text& message) { return "运行时出错!\r\n\r\n错误信息：" + message + "\r\n"; }

void EndWithRuntimeError(const Text& message) {
    // A destroyed window (a half-built one, when loading fails) has asked the loop to end;
    // that request would close the box before anyone saw it.
    MSG quit{};
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    MessageBoxA(nullptr, RuntimeErrorText(message).c_str(), "错误", MB_ICONERROR);
    ExitProcess(static_cast<UINT>(-1));
}
