#include "web/WinInet.h"

#include "runtime/SystemFunctions.h"

namespace {

WinInet BindAll()
{
    const HMODULE wininet = LoadSystemLibrary("wininet.dll");
    WinInet api{};
    BindSystemFunction(wininet, "InternetOpenA", api.internetOpenA);
    BindSystemFunction(wininet, "InternetConnectA", api.internetConnectA);
    BindSystemFunction(wininet, "HttpOpenRequestA", api.httpOpenRequestA);
    BindSystemFunction(wininet, "HttpSendRequestA", api.httpSendRequestA);
    BindSystemFunction(wininet, "InternetReadFile", api.internetReadFile);
    BindSystemFunction(wininet, "HttpQueryInfoA", api.httpQueryInfoA);
    BindSystemFunction(wininet, "InternetCloseHandle", api.internetCloseHandle);
    return api;
}

}  // namespace

const WinInet& BoundWinInet()
{
    static const WinInet api = BindAll();
    return api;
}
