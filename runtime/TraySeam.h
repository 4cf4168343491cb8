#pragma once
// The notification-area call of the tray icon, replaceable so tests can see each request.

#include <windows.h>
#include <shellapi.h>

class TraySeam {
public:
    virtual ~TraySeam() = default;
    virtual BOOL Notify(DWORD message, NOTIFYICONDATAA* data) { return ::Shell_NotifyIconA(message, data); }
};
