#pragma once
// The WinINet functions of the page request, each bound by name from wininet.dll on its
// own first call.

#include <windows.h>
#include <wininet.h>

#include "base/UniqueResource.h"
#include "runtime/SystemFunctions.h"

struct WinInet {
    SystemFunction<HINTERNET(WINAPI*)(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass, DWORD flags)>
        internetOpenA;
    SystemFunction<HINTERNET(WINAPI*)(HINTERNET internet, LPCSTR server, INTERNET_PORT port, LPCSTR user,
                                      LPCSTR password, DWORD service, DWORD flags, DWORD_PTR context)>
        internetConnectA;
    SystemFunction<HINTERNET(WINAPI*)(HINTERNET connection, LPCSTR verb, LPCSTR object, LPCSTR version,
                                      LPCSTR referrer, LPCSTR* acceptTypes, DWORD flags, DWORD_PTR context)>
        httpOpenRequestA;
    SystemFunction<BOOL(WINAPI*)(HINTERNET request, LPCSTR headers, DWORD headersLength, LPVOID optional,
                                 DWORD optionalLength)>
        httpSendRequestA;
    SystemFunction<BOOL(WINAPI*)(HINTERNET file, LPVOID buffer, DWORD toRead, LPDWORD read)> internetReadFile;
    SystemFunction<BOOL(WINAPI*)(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength,
                                 LPDWORD index)>
        httpQueryInfoA;
    SystemFunction<BOOL(WINAPI*)(HINTERNET handle)> internetCloseHandle;
};

// The functions. wininet.dll is loaded at the first call of any of them; it, or a function
// that cannot be found, ends the program with the runtime's error box naming it.
WinInet& BoundWinInet();

struct InternetHandleTraits {
    using Type = HINTERNET;
    static HINTERNET None() { return nullptr; }
    static void Free(HINTERNET handle) { BoundWinInet().internetCloseHandle(handle); }
};

// An internet, connection or request handle: NULL when absent.
using InternetHandle = UniqueResource<InternetHandleTraits>;
