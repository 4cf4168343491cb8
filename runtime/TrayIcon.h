#pragma once
// A window's notification-area icon (one at most) and the mouse messages it sends back.

#include <windows.h>

#include "base/UniqueResource.h"
#include "runtime/TraySeam.h"
#include "text/Text.h"

constexpr UINT kTrayIconId = 100;
constexpr UINT kTrayCallbackMessage = 0x8064;
constexpr std::size_t kTrayTipBytes = 62;
// The record without the fields later Windows versions added: 88 bytes in the 32-bit
// build, 104 in the 64-bit one.
constexpr DWORD kTrayRecordSize = NOTIFYICONDATAA_V1_SIZE;
static_assert(kTrayRecordSize == (sizeof(void*) == 8 ? 104 : 88), "NOTIFYICONDATAA without later fields");

// The tray event of the mouse message that comes with the callback: 1 left button up,
// 2 left double click, 3 right button up or context menu, 0 for no event.
int TrayEventCode(UINT mouseMessage);

class TrayIcon {
public:
    // With an icon made from the ICO: adds it, or changes the one shown and then destroys
    // the old icon. Without one: removes the icon shown and destroys it.
    void Set(HWND window, const ByteSet* ico, const Text& tip);
    void Remove(HWND window) { Set(window, nullptr, Text()); }

    // Counts as shown once added, whether or not the notification area took it, so a
    // later removal still asks for it to go.
    bool Shown() const { return shown_; }
    // nullptr goes back to the system's call.
    void UseSeam(TraySeam* seam) { seam_ = seam ? seam : &system_; }

private:
    TraySeam system_;
    TraySeam* seam_ = &system_;
    UniqueIcon icon_;
    bool shown_ = false;
};
