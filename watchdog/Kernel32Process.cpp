#include "watchdog/Kernel32Process.h"

#include "runtime/RuntimeError.h"

namespace {

template <class Function>
void Bind(HMODULE module, const char* name, Function*& target) {
    // Through void* because FARPROC and the real signature are unrelated function types.
    target = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (target == nullptr) {
        EndWithRuntimeError(name);
    }
}

Kernel32Process BindAll() {
    const HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
    Kernel32Process api{};
    Bind(kernel32, "CreateToolhelp32Snapshot", api.createToolhelp32Snapshot);
    Bind(kernel32, "Process32First", api.process32First);
    Bind(kernel32, "Process32Next", api.process32Next);
    Bind(kernel32, "CloseHandle", api.closeHandle);
    Bind(kernel32, "OpenProcess", api.openProcess);
    Bind(kernel32, "TerminateProcess", api.terminateProcess);
    Bind(kernel32, "GetCurrentProcessId", api.getCurrentProcessId);
    return api;
}

}  // namespace

const Kernel32Process& BoundKernel32Process() {
    static const Kernel32Process api = BindAll();
    return api;
}
