#include "runtime/ProgramStart.h"

#include <windows.h>

#include <vector>

#include "base/UniqueResource.h"

bool RunProgram(const Text& commandLine, bool wait, std::optional<int> showMode) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showMode.value_or(SW_SHOWNORMAL));
    // CreateProcessA may write into the command line, so it gets a copy of its own.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return false;
    }
    // Declared in this order so the thread handle is closed before the process handle.
    KernelObjectHandle process(started.hProcess);
    KernelObjectHandle thread(started.hThread);
    WaitForInputIdle(process.Get(), 1000);
    if (wait) {
        WaitForSingleObject(process.Get(), INFINITE);
    }
    return true;
}
