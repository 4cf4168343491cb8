#include "watchdog/Kernel32Process.h"

namespace {

template <class Function>
bool Bind(HMODULE module, const char* name, Function*& target) {
    // Through void* because FARPROC and the real signature are unrelated function types.
    target = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return target != nullptr;
}

bool BindAll(Kernel32Process& api) {
    HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
    return kernel32 != nullptr && Bind(kernel32, "CreateToolhelp32Snapshot", api.createToolhelp32Snapshot) &&
           Bind(kernel32, "Process32First", api.process32First) &&
           Bind(kernel32, "Process32Next", api.process32Next) && Bind(kernel32, "CloseHandle", api.closeHandle) &&
           Bind(kernel32, "OpenProcess", api.openProcess) &&
           Bind(kernel32, "TerminateProcess", api.terminateProcess) &&
           Bind(kernel32, "GetCurrentProcessId", api.getCurrentProcessId);
}

}  // namespace

const Kernel32Process* BoundKernel32Process() {
    static Kernel32Process api{};
    static const bool bound = BindAll(api);
    return bound ? &api : nullptr;
}
