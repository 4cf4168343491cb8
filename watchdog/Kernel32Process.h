#pragma once
// The kernel32 process functions, bound by name at first use. The snapshot entry is
// the ANSI record (tagPROCESSENTRY32) whatever the build's UNICODE setting, because
// "Process32First"/"Process32Next" are the ANSI exports.

#include <windows.h>
#include <tlhelp32.h>

#include "runtime/UniqueResource.h"

using ProcessEntryA = tagPROCESSENTRY32;
static_assert(sizeof(ProcessEntryA) == (sizeof(void*) == 8 ? 304 : 296), "ANSI PROCESSENTRY32 layout");

struct Kernel32Process {
    HANDLE(WINAPI* createToolhelp32Snapshot)(DWORD flags, DWORD processId);
    BOOL(WINAPI* process32First)(HANDLE snapshot, ProcessEntryA* entry);
    BOOL(WINAPI* process32Next)(HANDLE snapshot, ProcessEntryA* entry);
    BOOL(WINAPI* closeHandle)(HANDLE handle);
    HANDLE(WINAPI* openProcess)(DWORD access, BOOL inherit, DWORD processId);
    BOOL(WINAPI* terminateProcess)(HANDLE process, UINT exitCode);
    DWORD(WINAPI* getCurrentProcessId)();
};

// The bound functions. A function that cannot be found ends the program with the
// runtime's error box naming it, as every system function the runtime binds does.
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
