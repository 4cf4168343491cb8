#pragma once
// The WinINet functions of the page request, bound by name from wininet.dll at first use.

#include <windows.h>
#include <wininet.h>

#include "runtime/UniqueResource.h"

struct WinInet {
    HINTERNET(WINAPI* internetOpenA)(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass, DWORD flags);
    HINTERNET(WINAPI* internetConnectA)(HINTERNET internet, LPCSTR server, INTERNET_PORT port, LPCSTR user,
                                        LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context);
    HINTERNET(WINAPI* httpOpenRequestA)(HINTERNET connection, LPCSTR verb, LPCSTR object, LPCSTR version,
                                        LPCSTR referrer, LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context);
    BOOL(WINAPI* httpSendRequestA)(HINTERNET request, LPCSTR headers, DWORD headersLength, LPVOID optional,
                                   DWORD optionalLength);
    BOOL(WINAPI* internetReadFile)(HINTERNET file, LPVOID buffer, DWORD toRead, LPDWORD read);
    BOOL(WINAPI* httpQueryInfoA)(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength,
                                 LPDWORD index);
    BOOL(WINAPI* internetCloseHandle)(HINTERNET handle);
};

// The bound functions. wininet.dll or a function that cannot be found ends the program
// with the runtime's error box naming it.
const WinInet& BoundWinInet();

struct InternetHandleTraits {
    using Type = HINTERNET;
    static HINTERNET None() { return nullptr; }
    static void Free(HINTERNET handle) { BoundWinInet().internetCloseHandle(handle); }
};

// An internet, connection or request handle: NULL when absent.
using InternetHandle = UniqueResource<InternetHandleTraits>;
