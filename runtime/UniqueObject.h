#pragma once
// Move-only owner of a user or GDI object (window, menu, icon, DC, bitmap). NULL is
// "none" for all of them; the destroy function is part of the type.

#include <windows.h>

template <class T, BOOL(WINAPI* Destroy)(T)>
class UniqueObject {
public:
    UniqueObject() = default;
    explicit UniqueObject(T object) : object_(object) {}
    UniqueObject(UniqueObject&& other) noexcept : object_(other.Release()) {}
    UniqueObject& operator=(UniqueObject&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    UniqueObject(const UniqueObject&) = delete;
    UniqueObject& operator=(const UniqueObject&) = delete;
    ~UniqueObject() { Reset(); }

    T Get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    T Release() {
        T object = object_;
        object_ = nullptr;
        return object;
    }

    void Reset(T object = nullptr) {
        if (object_ != nullptr) {
            Destroy(object_);
        }
        object_ = object;
    }

private:
    T object_ = nullptr;
};

inline BOOL WINAPI DeleteBitmap(HBITMAP bitmap) { return ::DeleteObject(bitmap); }

using UniqueWindow = UniqueObject<HWND, ::DestroyWindow>;
using UniqueMenu = UniqueObject<HMENU, ::DestroyMenu>;
using UniqueIcon = UniqueObject<HICON, ::DestroyIcon>;
using UniqueMemoryDc = UniqueObject<HDC, ::DeleteDC>;
using UniqueBitmap = UniqueObject<HBITMAP, DeleteBitmap>;
