/*
 * Keeps one notification-area icon per window, identified by the window and id 100, and maps the
 * callback mouse messages to event codes. Set builds a fresh record on each call and sends add,
 * modify or delete through the seam, depending on whether an icon is already shown. The shell
 * library is bound only on the first request.
 */
#include "runtime/TrayIcon.h"

#include <algorithm>
#include <cstring>

#include "runtime/IconFromIco.h"
#include "runtime/SystemFunctions.h"

namespace {

NOTIFYICONDATAA RecordFor(HWND window) {
    NOTIFYICONDATAA record;
    // The whole record is zeroed so the tip and unset fields start empty, while cbSize declares
    // only the older, shorter layout.
    std::memset(&record, 0, sizeof record);
    record.cbSize = kTrayRecordSize;
    record.hWnd = window;
    record.uID = kTrayIconId;
    return record;
}

HMODULE Shell32() { return LoadSystemLibrary("shell32.dll"); }

}  // namespace

BOOL TraySeam::Notify(DWORD message, NOTIFYICONDATAA* data) {
    static const SystemFunction<BOOL(WINAPI*)(DWORD, NOTIFYICONDATAA*)> notify{Shell32, "Shell_NotifyIconA"};
    return notify(message, data);
}

int TrayEventCode(UINT mouseMessage) {
    switch (mouseMessage) {
        case WM_LBUTTONUP:
            return 1;
        case WM_LBUTTONDBLCLK:
            return 2;
        case WM_RBUTTONUP:
        case WM_CONTEXTMENU:
            return 3;
        default:
            return 0;
    }
}

void TrayIcon::Set(HWND window, const ByteSet* ico, const Text& tip) {
    // ICO data that cannot be made into an icon acts like no data, so a shown icon is removed.
    UniqueIcon icon = ico != nullptr ? IconFromIco(*ico) : UniqueIcon();
    NOTIFYICONDATAA record = RecordFor(window);
    if (icon) {
        record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        record.uCallbackMessage = kTrayCallbackMessage;
        record.hIcon = icon.Get();
        // At most 62 bytes, so the 64-byte field always ends in a zero byte.
        std::memcpy(record.szTip, tip.data(), std::min(tip.size(), kTrayTipBytes));
        seam_->Notify(shown_ ? NIM_MODIFY : NIM_ADD, &record);
        shown_ = true;
        icon_ = std::move(icon);  // the old icon goes only once the new one stands
    } else if (shown_) {
        seam_->Notify(NIM_DELETE, &record);
        shown_ = false;
        icon_.Reset();
    }
}
