#pragma once
// Binding system functions by name. A library or function that cannot be found ends the
// program with the runtime's error box naming it, rather than leaving a null pointer to be
// called later.

#include <windows.h>

#include <string>

#include "runtime/RuntimeError.h"

// From the system folder only: by bare name Windows looks in the program's own folder and
// the current folder first, and a file planted there under the library's name would run
// inside the tool. The altered search path makes the library's own imports come from the
// system folder too.
inline HMODULE LoadSystemLibrary(const char* name)
{
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    HMODULE module = nullptr;
    if (length > 0 && length < MAX_PATH) {
        const std::string path = std::string(folder, length) + "\\" + name;
        module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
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

// A system function, called through a pointer of type Pointer, that is bound on its own
// first call from the module that library() gives then.
template <class Pointer>
class SystemFunction {
public:
    constexpr SystemFunction(HMODULE (*library)(), const char* name) : library_(library), name_(name) {}

    template <class... Args>
    auto operator()(Args... args) const
    {
        if (function_ == nullptr) {
            BindSystemFunction(library_(), name_, function_);
        }
        return function_(args...);
    }

    // Puts another function in the system's place, for tests; nullptr binds the system's
    // again at the next call.
    void Replace(Pointer function) { function_ = function; }

private:
    HMODULE (*library_)();
    const char* name_;
    mutable Pointer function_ = nullptr;
};
