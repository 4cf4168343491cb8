#pragma once
// The notification-area call of the tray icon, replaceable so tests can see each request.

#include <windows.h>
#include <shellapi.h>

class TraySeam {
public:
    virtual ~TraySeam() = default;
    // Shell32 is bound on the first request: most runs never show the icon.
    virtual BOOL Notify(DWORD message, NOTIFYICONDATAA* data);
};
