/*
 * Gives one shared table of kernel32 process functions, each entry pairing its export name with
 * the look-up of kernel32's module handle.
 */
#include "watchdog/Kernel32Process.h"

namespace {

HMODULE Kernel32() { return GetModuleHandleA("kernel32.dll"); }

}  // namespace

const Kernel32Process& BoundKernel32Process() {
    static const Kernel32Process api{
        {Kernel32, "CreateToolhelp32Snapshot"},
        {Kernel32, "Process32First"},
        {Kernel32, "Process32Next"},
        {Kernel32, "CloseHandle"},
        {Kernel32, "OpenProcess"},
        {Kernel32, "TerminateProcess"},
        {Kernel32, "GetCurrentProcessId"},
    };
    return api;
}
