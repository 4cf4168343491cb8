#pragma once
// The kernel32 process functions, each bound by name on its own first call. The snapshot
// entry is the ANSI record (tagPROCESSENTRY32) whatever the build's UNICODE setting,
// because "Process32First"/"Process32Next" are the ANSI exports.

#include <windows.h>
#include <tlhelp32.h>

#include "base/UniqueResource.h"
#include "runtime/SystemFunctions.h"

using ProcessEntryA = tagPROCESSENTRY32;
static_assert(sizeof(ProcessEntryA) == (sizeof(void*) == 8 ? 304 : 296), "ANSI PROCESSENTRY32 layout");

struct Kernel32Process {
    SystemFunction<HANDLE(WINAPI*)(DWORD flags, DWORD processId)> createToolhelp32Snapshot;
    SystemFunction<BOOL(WINAPI*)(HANDLE snapshot, ProcessEntryA* entry)> process32First;
    SystemFunction<BOOL(WINAPI*)(HANDLE snapshot, ProcessEntryA* entry)> process32Next;
    SystemFunction<BOOL(WINAPI*)(HANDLE handle)> closeHandle;
    SystemFunction<HANDLE(WINAPI*)(DWORD access, BOOL inherit, DWORD processId)> openProcess;
    SystemFunction<BOOL(WINAPI*)(HANDLE process, UINT exitCode)> terminateProcess;
    SystemFunction<DWORD(WINAPI*)()> getCurrentProcessId;
};

// The functions, each bound on its own first call. A function that cannot be found ends
// the program with the runtime's error box naming it, as every system function the
// runtime binds does.
const Kernel32Process& BoundKernel32Process();

// Closed through the bound CloseHandle, like every other call here.
struct SnapshotHandleTraits {
    using Type = HANDLE;
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
    static void Free(HANDLE handle) { BoundKernel32Process().closeHandle(handle); }
};

struct ProcessHandleTraits {
    using Type = HANDLE;
    static HANDLE None() { return nullptr; }
    static void Free(HANDLE handle) { BoundKernel32Process().closeHandle(handle); }
};

using SnapshotHandle = UniqueResource<SnapshotHandleTraits>;
using ProcessHandle = UniqueResource<ProcessHandleTraits>;
