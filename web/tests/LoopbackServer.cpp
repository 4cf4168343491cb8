#include "web/tests/LoopbackServer.h"

#include <winsock2.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Pairs WSAStartup with WSACleanup; if the constructor throws, the static in EnsureWinsock stays
// unbuilt, so the next call tries again.
struct WinsockSession {
    WinsockSession()
    {
        WSADATA data;
        if (WSAStartup(MAKEWORD(2, 2), &data) != 0) {
            throw std::runtime_error("WSAStartup failed");
        }
    }
    ~WinsockSession() { WSACleanup(); }
};

// Winsock stays started for the whole test program.
void EnsureWinsock() { static WinsockSession session; }

struct Socket {
    SOCKET value;
    explicit Socket(SOCKET s) : value(s) {}
    ~Socket()
    {
        if (value != INVALID_SOCKET) {
            closesocket(value);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
};

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(port));
    return address;
}

// A socket listening on 127.0.0.1 at a port the system chose; returns that port.
SOCKET ListenOnLoopback(int& port)
{
    EnsureWinsock();
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = Loopback(0);
    int size = sizeof address;
    // Binding to port 0 lets the system choose a free port, and getsockname reads the chosen one
    // back into address.
    if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener, 8) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return listener;
}

std::size_t ContentLength(const std::string& head)
{
    std::string lower = head;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::size_t at = lower.find("\r\ncontent-length:");
    // 17 is the length of CR LF plus "content-length:"; strtoul skips spaces after the colon, and
    // a missing header gives 0.
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 17, nullptr, 10);
}

std::string ReadRequest(SOCKET connection)
{
    std::string request;
    char piece[4096];
    std::size_t headEnd = std::string::npos;
    // Reads until the blank line has arrived and the body is complete. With the head ending at
    // byte 100 and Content-Length 5, it stops once 100 + 4 + 5 = 109 bytes are in. A closed or
    // failed connection ends the loop early with what was read so far.
    while (headEnd == std::string::npos || request.size() < headEnd + 4 + ContentLength(request.substr(0, headEnd))) {
        const int count = recv(connection, piece, sizeof piece, 0);
        if (count <= 0) {
            break;
        }
        request.append(piece, static_cast<std::size_t>(count));
        headEnd = request.find("\r\n\r\n");
    }
    return request;
}

void SendAll(SOCKET connection, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        const int count = send(connection, data.data() + sent, static_cast<int>(data.size() - sent), 0);
        if (count <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(count);
    }
}

}  // namespace

// Members are built in declaration order: port_ before listener_, whose ListenOnLoopback call
// writes it, and thread_ last, so Serve starts only after the mutex, flag and request list exist.
LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), listener_(ListenOnLoopback(port_)), thread_([this] { Serve(); })
{
}

LoopbackServer::~LoopbackServer()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Wakes the blocked accept; the server sees the flag and ends.
    Socket waker(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    sockaddr_in address = Loopback(port_);
    connect(waker.value, reinterpret_cast<sockaddr*>(&address), sizeof address);
    thread_.join();
    closesocket(static_cast<SOCKET>(listener_));
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve()
{
    for (;;) {
        Socket connection(accept(static_cast<SOCKET>(listener_), nullptr, nullptr));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The flag is checked after accept returns, so the destructor's waking connection ends
            // the loop instead of being served; a failed accept ends it too.
            if (stopping_ || connection.value == INVALID_SOCKET) {
                return;
            }
        }
        const std::string request = ReadRequest(connection.value);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        SendAll(connection.value, handler_(request));
        shutdown(connection.value, SD_SEND);
    }
}

int ClosedPort()
{
    int port = 0;
    // The listener closes when this Socket leaves scope at return, so the port handed back has
    // nothing listening on it.
    Socket listener(ListenOnLoopback(port));
    return port;
}

std::string Reply(const std::string& status, const std::string& headerLines, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\n" + headerLines + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}
