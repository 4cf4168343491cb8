#pragma once
// Owners for the GDI objects and device contexts the skin uses.

#include <windows.h>

#include <utility>

namespace skin {

// A font or brush that is deleted with its owner. NULL means none.
template <typename Handle>
class GdiObject {
public:
    explicit GdiObject(Handle handle = nullptr) : handle_(handle) {}
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() {
        if (handle_ != nullptr) DeleteObject(handle_);
    }
    Handle get() const { return handle_; }

private:
    Handle handle_;
};

using FontObject = GdiObject<HFONT>;
using BrushObject = GdiObject<HBRUSH>;

// The screen's DC, for measuring text outside a paint.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() {
        if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
    }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// Gives the caller's DC back as it came: selected font, colours, modes.
class KeepDCState {
public:
    explicit KeepDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    KeepDCState(const KeepDCState&) = delete;
    KeepDCState& operator=(const KeepDCState&) = delete;
    ~KeepDCState() {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }

private:
    HDC dc_;
    int saved_;
};

}  // namespace skin
