#include "runtime/LocalAddress.h"

#include <winsock2.h>

#include <cstring>

#include "runtime/SystemFunctions.h"

namespace {

struct WindowsSockets {
    int(WSAAPI* wsaStartup)(WORD version, WSADATA* data);
    hostent*(WSAAPI* gethostbyname)(const char* name);
    char*(WSAAPI* inetNtoa)(in_addr address);
    int(WSAAPI* wsaCleanup)();
};

WindowsSockets BindAll() {
    // The Windows Sockets 1.1 library.
    const HMODULE wsock32 = LoadSystemLibrary("wsock32.dll");
    WindowsSockets api{};
    BindSystemFunction(wsock32, "WSAStartup", api.wsaStartup);
    BindSystemFunction(wsock32, "gethostbyname", api.gethostbyname);
    BindSystemFunction(wsock32, "inet_ntoa", api.inetNtoa);
    BindSystemFunction(wsock32, "WSACleanup", api.wsaCleanup);
    return api;
}

const WindowsSockets& BoundWindowsSockets() {
    static const WindowsSockets api = BindAll();
    return api;
}

// The host entry lives in the sockets library's per-thread buffer: read it before cleanup.
Text FirstAddressOf(const hostent* host) {
    const WindowsSockets& api = BoundWindowsSockets();
    if (host == nullptr || host->h_addrtype != AF_INET || host->h_length != sizeof(in_addr) ||
        host->h_addr_list == nullptr || host->h_addr_list[0] == nullptr) {
        return Text();
    }
    in_addr address;
    std::memcpy(&address, host->h_addr_list[0], sizeof address);
    const char* dotted = api.inetNtoa(address);
    return dotted != nullptr ? Text(dotted) : Text();
}

}  // namespace

Text GetLocalAddress() {
    const WindowsSockets& api = BoundWindowsSockets();
    WSADATA data;
    if (api.wsaStartup(MAKEWORD(1, 1), &data) != 0) {
        return Text();
    }
    // The empty name stands for the local host.
    Text address = FirstAddressOf(api.gethostbyname(""));
    api.wsaCleanup();
    return address;
}
