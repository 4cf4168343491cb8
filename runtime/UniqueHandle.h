#pragma once
// Move-only owner of a kernel handle. The traits say which value means "no handle"
// (NULL for processes and threads, INVALID_HANDLE_VALUE for files and snapshots) and
// how the handle is closed, so an early return can never leak or close twice.

#include <windows.h>

template <class Traits>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != Traits::Invalid(); }

    // Hands the handle over; the caller closes it.
    HANDLE Release() {
        HANDLE handle = handle_;
        handle_ = Traits::Invalid();
        return handle;
    }

    void Reset(HANDLE handle = Traits::Invalid()) {
        if (Valid()) {
            Traits::Close(handle_);
        }
        handle_ = handle;
    }

private:
    HANDLE handle_ = Traits::Invalid();
};

struct NullInvalidHandleTraits {
    static HANDLE Invalid() { return nullptr; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};

struct InvalidValueHandleTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};

// Processes and threads: NULL when absent.
using KernelObjectHandle = UniqueHandle<NullInvalidHandleTraits>;
// Files: INVALID_HANDLE_VALUE when absent.
using FileHandle = UniqueHandle<InvalidValueHandleTraits>;
