#pragma once
// Binding system functions by name at first use. A library or function that cannot be
// found ends the program with the runtime's error box naming it, rather than leaving a
// null pointer to be called later.

#include <windows.h>

#include "runtime/RuntimeError.h"

inline HMODULE LoadSystemLibrary(const char* name)
{
    const HMODULE module = LoadLibraryA(name);
    if (module == nullptr) {
        EndWithRuntimeError(name);
    }
    return module;
}

template <class Function>
void BindSystemFunction(HMODULE module, const char* name, Function*& target)
{
    // Through void* because FARPROC and the real signature are unrelated function types.
    target = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (target == nullptr) {
        EndWithRuntimeError(name);
    }
}
