#pragma once
// Owners for the GDI objects and device contexts the skin uses.

#include <windows.h>

#include "base/UniqueResource.h"

namespace skin {

// The screen's DC, for measuring text outside a paint.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() {
        if (dc_ != nullptr) ReleaseDC(nullptr, dc_);
    }
    HDC Get() const { return dc_; }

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
