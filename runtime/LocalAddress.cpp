/*
 * Resolves the local host's name through the Windows Sockets 1.1 functions, bound once by name
 * from wsock32.dll, and returns the first IPv4 address as dotted text. Each call starts the
 * library, resolves the name, copies the text out and cleans up, in that order.
 */
#include "runtime/LocalAddress.h"

#include <winsock2.h>

#include <cstring>

#include "runtime/SystemFunctions.h"

namespace {

struct WindowsSockets {
    SystemFunction<int(WSAAPI*)(WORD version, WSADATA* data)> wsaStartup;
    SystemFunction<hostent*(WSAAPI*)(const char* name)> gethostbyname;
    SystemFunction<char*(WSAAPI*)(in_addr address)> inetNtoa;
    SystemFunction<int(WSAAPI*)()> wsaCleanup;
};

// The Windows Sockets 1.1 library.
HMODULE WindowsSocketsLibrary() {
    static const HMODULE wsock32 = LoadSystemLibrary("wsock32.dll");
    return wsock32;
}

// A function-local static, so the four functions are bound on the first call and the same table is
// reused after that.
const WindowsSockets& BoundWindowsSockets() {
    static const WindowsSockets api{
        {WindowsSocketsLibrary, "WSAStartup"},
        {WindowsSocketsLibrary, "gethostbyname"},
        {WindowsSocketsLibrary, "inet_ntoa"},
        {WindowsSocketsLibrary, "WSACleanup"},
    };
    return api;
}

// The host entry lives in the sockets library's per-thread buffer: read it before cleanup.
Text FirstAddressOf(const hostent* host) {
    const WindowsSockets& api = BoundWindowsSockets();
    // Anything other than a four-byte AF_INET entry with at least one address gives the empty
    // text.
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
