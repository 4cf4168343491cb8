#include "watchdog/Kernel32Process.h"

#include "runtime/SystemFunctions.h"

namespace {

Kernel32Process BindAll() {
    const HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
    Kernel32Process api{};
    BindSystemFunction(kernel32, "CreateToolhelp32Snapshot", api.createToolhelp32Snapshot);
    BindSystemFunction(kernel32, "Process32First", api.process32First);
    BindSystemFunction(kernel32, "Process32Next", api.process32Next);
    BindSystemFunction(kernel32, "CloseHandle", api.closeHandle);
    BindSystemFunction(kernel32, "OpenProcess", api.openProcess);
    BindSystemFunction(kernel32, "TerminateProcess", api.terminateProcess);
    BindSystemFunction(kernel32, "GetCurrentProcessId", api.getCurrentProcessId);
    return api;
}

}  // namespace

const Kernel32Process& BoundKernel32Process() {
    static const Kernel32Process api = BindAll();
    return api;
}
