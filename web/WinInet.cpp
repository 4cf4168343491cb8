/*
 * Gives every caller the same WinInet table. Its entries take the module getter rather than a
 * handle, so wininet.dll is loaded only once, through a function-local static, whichever function
 * asks first.
 */
#include "web/WinInet.h"

namespace {

HMODULE WinInetLibrary()
{
    static const HMODULE wininet = LoadSystemLibrary("wininet.dll");
    return wininet;
}

}  // namespace

WinInet& BoundWinInet()
{
    static WinInet api{
        {WinInetLibrary, "InternetOpenA"},    {WinInetLibrary, "InternetConnectA"},
        {WinInetLibrary, "HttpOpenRequestA"}, {WinInetLibrary, "HttpSendRequestA"},
        {WinInetLibrary, "InternetReadFile"}, {WinInetLibrary, "HttpQueryInfoA"},
        {WinInetLibrary, "InternetCloseHandle"},
    };
    return api;
}
