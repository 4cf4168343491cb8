#pragma once
// An HTTP server on 127.0.0.1 for the page request's tests. One thread of its own
// accepts one connection at a time, reads one request (head and Content-Length body),
// keeps its raw bytes, sends the reply that the handler gives and closes the connection.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    // The raw requests received so far, in order.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    Handler handler_;
    int port_ = 0;  // set while listener_ is made, so declared ahead of it
    std::uintptr_t listener_;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens, so a connection is refused.
int ClosedPort();

// A reply with the status line "HTTP/1.1 <status>", the given header lines (each ended
// by CR LF), Content-Length, "Connection: close", and the body.
std::string Reply(const std::string& status, const std::string& headerLines, const std::string& body);
