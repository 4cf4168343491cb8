#include "runtime/RuntimeError.h"

#include <windows.h>

Text RuntimeErrorText(const Text& message) { return "运行时出错!\r\n\r\n错误信息：" + message + "\r\n"; }

void EndWithRuntimeError(const Text& message) {
    MessageBoxA(nullptr, RuntimeErrorText(message).c_str(), "错误", MB_ICONERROR);
    ExitProcess(static_cast<UINT>(-1));
}
