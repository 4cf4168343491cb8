#pragma once
// Move-only owner of a Windows handle or object. The traits say which value means
// "none" (NULL for processes, windows and GDI objects, INVALID_HANDLE_VALUE for files
// and snapshots) and how it is released, so an early return can never leak it or
// release it twice.

#include <windows.h>

template <class Traits>
class UniqueResource {
public:
    using Type = typename Traits::Type;

    UniqueResource() = default;
    explicit UniqueResource(Type value) : value_(value) {}
    UniqueResource(UniqueResource&& other) noexcept : value_(other.Release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    ~UniqueResource() { Reset(); }

    Type Get() const { return value_; }
    bool Valid() const { return value_ != Traits::None(); }
    explicit operator bool() const { return Valid(); }

    // Hands the value over; the caller releases it.
    Type Release() {
        Type value = value_;
        value_ = Traits::None();
        return value;
    }

    void Reset(Type value = Traits::None()) {
        if (Valid()) {
            Traits::Free(value_);
        }
        value_ = value;
    }

private:
    Type value_ = Traits::None();
};

// Traits for a type whose "none" is NULL.
template <class T, BOOL(WINAPI* FreeFunction)(T)>
struct NullIsNone {
    using Type = T;
    static T None() { return nullptr; }
    static void Free(T value) { FreeFunction(value); }
};

struct InvalidValueIsNone {
    using Type = HANDLE;
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
    static void Free(HANDLE handle) { ::CloseHandle(handle); }
};

inline BOOL WINAPI DeleteGdiObject(HGDIOBJ object) { return ::DeleteObject(object); }
template <class T>
inline BOOL WINAPI DeleteGdiObjectOf(T object) { return DeleteGdiObject(object); }

// Processes and threads: NULL when absent.
using KernelObjectHandle = UniqueResource<NullIsNone<HANDLE, ::CloseHandle>>;
// Files and snapshots: INVALID_HANDLE_VALUE when absent.
using FileHandle = UniqueResource<InvalidValueIsNone>;

using UniqueWindow = UniqueResource<NullIsNone<HWND, ::DestroyWindow>>;
using UniqueMenu = UniqueResource<NullIsNone<HMENU, ::DestroyMenu>>;
using UniqueIcon = UniqueResource<NullIsNone<HICON, ::DestroyIcon>>;
using UniqueMemoryDc = UniqueResource<NullIsNone<HDC, ::DeleteDC>>;
using UniqueBitmap = UniqueResource<NullIsNone<HBITMAP, DeleteGdiObjectOf<HBITMAP>>>;
using UniqueFont = UniqueResource<NullIsNone<HFONT, DeleteGdiObjectOf<HFONT>>>;
using UniqueBrush = UniqueResource<NullIsNone<HBRUSH, DeleteGdiObjectOf<HBRUSH>>>;
