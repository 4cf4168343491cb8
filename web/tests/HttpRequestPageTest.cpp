// The page request against a real HTTP server on 127.0.0.1, through the platform's WinINet.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "web/HttpRequestPage.h"
#include "web/WinInet.h"
#include "web/tests/LoopbackServer.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The bytes after the first blank line, where the request's header block ends.
std::string RequestBody(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

std::string RequestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

// Copies the string's bytes into a ByteSet so that page results compare directly with EXPECT_EQ.
ByteSet Bytes(const std::string& text) { return ByteSet(text.begin(), text.end()); }

// Replies 200 with the body "ok" and the given header lines to every request.
LoopbackServer::Handler Answer(const std::string& headerLines, const std::string& body = "ok")
{
    // The handler ignores the request and returns copies of the lines and body it captured, so one
    // server answers repeated calls alike.
    return [headerLines, body](const std::string&) { return Reply("200 OK", headerLines, body); };
}

// Wine's ntdll exports wine_get_version; Windows' does not.
bool RunsOnWine()
{
    // GetModuleHandleA looks only at modules already loaded, and ntdll is loaded in every Windows
    // process.
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The User-Agent expected when the caller's headers name none.
const char kDefaultAgent[] = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";

// An empty headers variable is expected back filled with four default lines, with Referer set to
// the URL itself. The User-Agent is sent but not written back. The test also expects no Cookie
// line, no body, received cleared from "stale", and postBytes untouched for a GET.
TEST(HttpRequestPage, GetSendsTheCompletedDefaultHeaders)
{
    LoopbackServer server(Answer("X-Reply: 1\r\n"));
    const Text url = server.Url("/Path/Page?q=1&r=Two");
    Text headers;
    Text rawHeaders;
    Text received = "stale";
    Text postText = "unused";
    ByteSet postBytes = Bytes("kept");
    EXPECT_EQ(HttpRequestPage(url, 0, postText, nullptr, &received, &headers, &rawHeaders, false, &postBytes),
              Bytes("ok"));

    EXPECT_EQ(headers, "Accept: */*\r\nReferer: " + url +
                           "\r\nAccept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded");
    const std::string request = server.Requests().at(0);
    EXPECT_EQ(RequestLine(request), "GET /Path/Page?q=1&r=Two HTTP/1.1");
    for (const std::string& line : std::vector<std::string>{"Accept: */*", "Referer: " + url, "Accept-Language: zh-cn",
                                   "Content-Type: application/x-www-form-urlencoded",
                                   std::string("User-Agent: ") + kDefaultAgent}) {
        EXPECT_TRUE(Contains(request, "\r\n" + line + "\r\n")) << line << "\n" << request;
    }
    EXPECT_FALSE(Contains(request, "Cookie:")) << request;
    EXPECT_EQ(RequestBody(request), "");
    // rfind from position 0 tests for a prefix.
    EXPECT_EQ(rawHeaders.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << rawHeaders;
    EXPECT_TRUE(Contains(rawHeaders, "\r\nX-Reply: 1\r\n")) << rawHeaders;
    EXPECT_EQ(received, "");
    EXPECT_EQ(postBytes, Bytes("kept"));
}

TEST(HttpRequestPage, MethodOutsideTheRangeIsGet)
{
    LoopbackServer server(Answer(""));
    // 3 and -1 lie outside 0 to 2, which the other tests use for GET, POST and HEAD.
    for (int method : {3, -1}) {
        HttpRequestPage(server.Url("/m"), method, "text");
    }
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const std::string& request : requests) {
        EXPECT_EQ(RequestLine(request), "GET /m HTTP/1.1");
        EXPECT_EQ(RequestBody(request), "");
    }
}

TEST(HttpRequestPage, AgentComesFromTheCallersHeaders)
{
    LoopbackServer server(Answer(""));
    Text headers = "User-Agent: Tester/1\r\nAccept: text/html";
    HttpRequestPage(server.Url("/"), 0, "", nullptr, nullptr, &headers);
    const std::string request = server.Requests().at(0);
    EXPECT_TRUE(Contains(request, "\r\nUser-Agent: Tester/1\r\n")) << request;
    EXPECT_FALSE(Contains(request, kDefaultAgent)) << request;
    EXPECT_TRUE(Contains(request, "\r\nAccept: text/html\r\n")) << request;
    EXPECT_FALSE(Contains(request, "Accept: */*")) << request;
}

// postBytesAfter is the caller's byte variable after the call. Text given without bytes is copied
// into it.
struct BodyCase {
    const char* label;
    int method;
    Text postText;
    ByteSet postBytes;
    std::string sent;
    ByteSet postBytesAfter;
};

TEST(HttpRequestPage, RequestBodies)
{
    LoopbackServer server(Answer(""));
    // The rows show how the body is chosen: postBytes when not empty, else the text's bytes, for
    // POST and HEAD alike. GET sends nothing and leaves the bytes as given.
    const BodyCase cases[] = {
        {"POST, both given: the bytes win", 1, "text", Bytes("a=1&b=2"), "a=1&b=2", Bytes("a=1&b=2")},
        {"POST, text only: its bytes, kept", 1, "x=1", {}, "x=1", Bytes("x=1")},
        {"POST, neither", 1, "", {}, "", {}},
        {"HEAD sends a body too", 2, "h=1", {}, "h=1", Bytes("h=1")},
        {"GET never does", 0, "g=1", Bytes("b"), "", Bytes("b")},
    };
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.label);
        ByteSet postBytes = c.postBytes;
        HttpRequestPage(server.Url("/form"), c.method, c.postText, nullptr, nullptr, nullptr, nullptr, false,
                        &postBytes);
        EXPECT_EQ(RequestBody(server.Requests().back()), c.sent);
        EXPECT_EQ(postBytes, c.postBytesAfter);
    }
}

TEST(HttpRequestPage, HeadReturnsNoBodyButHeadersAndCookies)
{
    LoopbackServer server(Answer("Set-Cookie: h=1; path=/head\r\n", "never sent"));
    Text rawHeaders;
    Text received;
    // A HEAD response carries no body, so "never sent" does not arrive and the result is empty,
    // while the headers and the cookie still come through.
    EXPECT_EQ(HttpRequestPage(server.Url("/head"), 2, "", nullptr, &received, nullptr, &rawHeaders), ByteSet());
    EXPECT_EQ(RequestLine(server.Requests().at(0)), "HEAD /head HTTP/1.1");
    EXPECT_TRUE(Contains(rawHeaders, "\r\nSet-Cookie: h=1; path=/head\r\n")) << rawHeaders;
    EXPECT_EQ(received, "h=1");
}

TEST(HttpRequestPage, LongBodyWithZeroBytesIsReadWhole)
{
    std::string body;
    // 5000 bytes cycling through 0 to 250, so a zero byte comes every 251 bytes and a reader that
    // stopped at a zero would come up short.
    for (int i = 0; i < 5000; ++i) {
        body += static_cast<char>(i % 251);
    }
    LoopbackServer server(Answer("", body));
    EXPECT_EQ(HttpRequestPage(server.Url("/long")), Bytes(body));
}

TEST(HttpRequestPage, SetCookieLinesInAnyCase)
{
    // The expected received list pins current behaviour: the X-Note line, which only mentions
    // Set-Cookie, ends up as a third item. The raw block is expected with the lower-case name
    // rewritten as "Set-Cookie".
    LoopbackServer server(Answer("Set-Cookie: a=1; path=/mixed\r\nset-cookie: b=2\r\nX-Note: see Set-Cookie\r\n"));
    Text rawHeaders;
    Text received;
    HttpRequestPage(server.Url("/mixed"), 0, "", nullptr, &received, nullptr, &rawHeaders);
    EXPECT_EQ(received, "a=1; b=2; X-Note: see Set-Cookie");
    EXPECT_TRUE(Contains(rawHeaders, "\r\nSet-Cookie: a=1; path=/mixed\r\n")) << rawHeaders;
    EXPECT_TRUE(Contains(rawHeaders, "\r\nSet-Cookie: b=2\r\n")) << rawHeaders;
    EXPECT_FALSE(Contains(rawHeaders, "set-cookie")) << rawHeaders;
}

TEST(HttpRequestPage, EmptyCookieItems)
{
    // A Set-Cookie line with nothing before its attributes gives an empty item. On its own it
    // leaves received empty; beside another item it leaves a leading "; ".
    const struct {
        std::string headerLines;
        Text received;
    } cases[] = {
        {"Set-Cookie: ; path=/empty\r\n", ""},
        {"Set-Cookie: ; path=/empty\r\nSet-Cookie: b=2; path=/empty\r\n", "; b=2"},
    };
    for (const auto& c : cases) {
        LoopbackServer server(Answer(c.headerLines));
        Text received = "stale";
        HttpRequestPage(server.Url("/empty"), 0, "", nullptr, &received);
        EXPECT_EQ(received, c.received) << c.headerLines;
    }
}

TEST(HttpRequestPage, SuppliedCookiesAreSentAndMerged)
{
    // With a cookies variable given, the new cookies lead the merged list and received joins them
    // with ";" alone. The old list is added to the caller's headers as a second Cookie line.
    LoopbackServer server(Answer("Set-Cookie: b=3; path=/merge\r\nSet-Cookie: c=4; path=/merge\r\n"));
    Text cookies = "a=1; b=2";
    Text received;
    Text headers = "Cookie: z=9";
    HttpRequestPage(server.Url("/merge"), 0, "", &cookies, &received, &headers);
    EXPECT_EQ(cookies, "b=3; c=4; a=1");
    EXPECT_EQ(received, "b=3;c=4");
    // Both cookie lines go to the platform; what it makes of two lines of one name is its own affair.
    EXPECT_TRUE(Contains(headers, "Cookie: z=9\r\n")) << headers;
    EXPECT_TRUE(Contains(headers, "\r\nCookie: a=1; b=2")) << headers;
    EXPECT_TRUE(Contains(server.Requests().at(0), "Cookie: a=1; b=2\r\n")) << server.Requests().at(0);
}

// Without a cookies variable, the platform's cookie store keeps the Set-Cookie and sends it on the
// next request under that path.
TEST(HttpRequestPage, CookieStoreIsUsedOnlyWhenCookiesAreLeftOut)
{
    LoopbackServer server([](const std::string& request) {
        if (RequestLine(request).rfind("GET /store/set", 0) == 0) {
            return Reply("200 OK", "Set-Cookie: kept=1; path=/store\r\n", "");
        }
        if (RequestLine(request).rfind("GET /nostore/set", 0) == 0) {
            return Reply("200 OK", "Set-Cookie: dropped=1; path=/nostore\r\n", "");
        }
        return Reply("200 OK", "", "");
    });
    Text received;
    HttpRequestPage(server.Url("/store/set"), 0, "", nullptr, &received);
    EXPECT_EQ(received, "kept=1");
    HttpRequestPage(server.Url("/store/check"));
    EXPECT_TRUE(Contains(server.Requests().at(1), "\r\nCookie: kept=1\r\n")) << server.Requests().at(1);

    // A supplied variable, even an empty one, keeps the store out in both directions.
    Text cookies;
    HttpRequestPage(server.Url("/store/check"), 0, "", &cookies);
    EXPECT_FALSE(Contains(server.Requests().at(2), "Cookie:")) << server.Requests().at(2);
    // dropped=1 goes only into the variable, so the next call without one finds nothing stored for
    // /nostore.
    HttpRequestPage(server.Url("/nostore/set"), 0, "", &cookies);
    EXPECT_EQ(cookies, "dropped=1");
    HttpRequestPage(server.Url("/nostore/check"));
    EXPECT_FALSE(Contains(server.Requests().at(4), "Cookie:")) << server.Requests().at(4);
}

TEST(HttpRequestPage, UnreachableServer)
{
    // A URL on ClosedPort(), where the request cannot connect.
    const Text url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
    Text cookies = "b = 2; a=1";
    Text received = "stale";
    Text headers;
    Text rawHeaders;
    ByteSet postBytes;
    // Even with no reply, the call fills postBytes from the text, tidies "b = 2" to "b=2" in the
    // cookie variable, and writes the headers, whose Cookie line keeps the list as it was given.
    EXPECT_EQ(HttpRequestPage(url, 1, "p=1", &cookies, &received, &headers, &rawHeaders, false, &postBytes),
              ByteSet());
    // Windows fails the header query when no response came; Wine answers a bare CR LF.
    EXPECT_EQ(rawHeaders, RunsOnWine() ? Text("\r\n") : Text(5000, ' '));
    EXPECT_EQ(received, "");
    EXPECT_EQ(cookies, "b=2; a=1");
    EXPECT_EQ(headers.rfind("Accept: */*\r\nReferer: " + url, 0), 0u) << headers;
    EXPECT_TRUE(Contains(headers, "\r\nCookie: b = 2; a=1")) << headers;
    EXPECT_EQ(postBytes, Bytes("p=1"));
}

// A POST of url that ends early: the empty body, and none of the caller's variables touched.
void ExpectFailureTouchingNoVariable(const Text& url)
{
    // Every variable except postBytes starts non-empty and postBytes would be filled from "p", so
    // a write to any of them shows.
    Text cookies = "a=1";
    Text received = "r";
    Text headers = "h";
    Text rawHeaders = "raw";
    ByteSet postBytes;  // would be filled from the text
    EXPECT_EQ(HttpRequestPage(url, 1, "p", &cookies, &received, &headers, &rawHeaders, false, &postBytes), ByteSet());
    EXPECT_EQ(cookies, "a=1");
    EXPECT_EQ(received, "r");
    EXPECT_EQ(headers, "h");
    EXPECT_EQ(rawHeaders, "raw");
    EXPECT_EQ(postBytes, ByteSet());
}

TEST(HttpRequestPage, HandleThatCannotBeOpenedTouchesNoVariable)
{
    // No host: the connection handle cannot be opened.
    ExpectFailureTouchingNoVariable("");
}

// Opening functions in WinINet's place that give the handles a case asks for, and a close
// that records which handle went.
const HINTERNET kInternet = reinterpret_cast<HINTERNET>(1);
// Plain integers serve as handle values; the functions below only return them or compare them.
const HINTERNET kConnection = reinterpret_cast<HINTERNET>(2);
// What OpenInternet and Connect return, set by each case; nullptr makes that step fail.
HINTERNET g_internetGiven;
HINTERNET g_connectionGiven;
// Every call the replacement functions receive, in order, cleared for each case.
std::vector<std::string> g_calls;

HINTERNET WINAPI OpenInternet(LPCSTR, DWORD, LPCSTR, LPCSTR, DWORD)
{
    g_calls.push_back("InternetOpenA");
    return g_internetGiven;
}

HINTERNET WINAPI Connect(HINTERNET, LPCSTR, INTERNET_PORT, LPCSTR, LPCSTR, DWORD, DWORD, DWORD_PTR)
{
    g_calls.push_back("InternetConnectA");
    return g_connectionGiven;
}

// Always fails, so no case gets past opening the request.
HINTERNET WINAPI OpenNoRequest(HINTERNET, LPCSTR, LPCSTR, LPCSTR, LPCSTR, LPCSTR*, DWORD, DWORD_PTR)
{
    g_calls.push_back("HttpOpenRequestA");
    return nullptr;
}

BOOL WINAPI Close(HINTERNET handle)
{
    // Any other handle is recorded as "close ?", which shows up as a mismatch against the expected
    // calls.
    g_calls.push_back(handle == kInternet ? "close internet" : handle == kConnection ? "close connection" : "close ?");
    return TRUE;
}

class HandleFailure : public testing::Test {
protected:
    // The constructor routes four WinINet entries to the functions above, and the destructor
    // passes nullptr for the same four after each test of this fixture.
    HandleFailure()
    {
        WinInet& api = BoundWinInet();
        api.internetOpenA.Replace(OpenInternet);
        api.internetConnectA.Replace(Connect);
        api.httpOpenRequestA.Replace(OpenNoRequest);
        api.internetCloseHandle.Replace(Close);
    }
    ~HandleFailure() override
    {
        WinInet& api = BoundWinInet();
        api.internetOpenA.Replace(nullptr);
        api.internetConnectA.Replace(nullptr);
        api.httpOpenRequestA.Replace(nullptr);
        api.internetCloseHandle.Replace(nullptr);
    }
};

// Expects the calls to stop at the first null handle, every handle already open to be closed
// newest first, and no caller variable to be written.
TEST_F(HandleFailure, EndsAtTheFirstMissingHandleClosingTheOpenOnesInReverse)
{
    const struct {
        const char* label;
        HINTERNET internet;
        HINTERNET connection;  // the request is never given
        std::vector<std::string> calls;
    } cases[] = {
        {"no internet handle", nullptr, kConnection, {"InternetOpenA"}},
        {"no connection", kInternet, nullptr, {"InternetOpenA", "InternetConnectA", "close internet"}},
        {"no request",
         kInternet,
         kConnection,
         {"InternetOpenA", "InternetConnectA", "HttpOpenRequestA", "close connection", "close internet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        g_internetGiven = c.internet;
        g_connectionGiven = c.connection;
        g_calls.clear();
        // Port 9 is never dialled: Connect here only returns the handle the case chose.
        ExpectFailureTouchingNoVariable("http://127.0.0.1:9/page");
        EXPECT_EQ(g_calls, c.calls);
    }
}

// Expects a raw block of 4999 bytes to come back whole with its cookie, and one byte more to give
// 5000 spaces and no received cookie. The body arrives either way.
TEST(HttpRequestPage, RawHeaderBlockOf4999BytesFitsAnd5000DoNot)
{
    // Four full lines of padding and a last one that varies: Wine cuts lines much longer
    // than 1000 bytes.
    const auto pad = [](std::size_t last) {
        std::string lines = "Set-Cookie: big=1; path=/big\r\n";
        for (int i = 0; i < 4; ++i) {
            lines += "X-Pad: " + std::string(1000, 'p') + "\r\n";
        }
        return lines + "X-Last: " + std::string(last, 'p') + "\r\n";
    };
    const auto fetch = [&](std::size_t size, Text& rawHeaders, Text& received) {
        LoopbackServer server(Answer(pad(size), "body"));
        return HttpRequestPage(server.Url("/big"), 0, "", nullptr, &received, nullptr, &rawHeaders);
    };
    // The platform rebuilds the block, so measure its size for a small pad first.
    Text rawHeaders;
    Text received;
    fetch(100, rawHeaders, received);
    ASSERT_LT(rawHeaders.size(), 4999u) << rawHeaders;
    // Each byte added to X-Last adds one to the block, so fitting is the length that makes it
    // 4999. For a first block of 4300 bytes it is 100 + 4999 - 4300 = 799.
    const std::size_t fitting = 100 + 4999 - rawHeaders.size();
    // Keeps the X-Last line short enough that Wine does not cut it, as the note above requires.
    ASSERT_LT(fitting, 1000u);

    EXPECT_EQ(fetch(fitting, rawHeaders, received), Bytes("body"));
    EXPECT_EQ(rawHeaders.size(), 4999u);
    // The block ends in the blank line after its last header.
    EXPECT_EQ(rawHeaders.substr(rawHeaders.size() - 4), "\r\n\r\n");
    EXPECT_EQ(received, "big=1");

    EXPECT_EQ(fetch(fitting + 1, rawHeaders, received), Bytes("body"));
    EXPECT_EQ(rawHeaders, Text(5000, ' '));
    EXPECT_EQ(received, "");
}

TEST(HttpRequestPage, RedirectFollowedUnlessNoRedirect)
{
    LoopbackServer server([](const std::string& request) {
        if (RequestLine(request).rfind("GET /from", 0) == 0) {
            return Reply("302 Found", "Location: /to\r\n", "moved");
        }
        return Reply("200 OK", "", "arrived");
    });
    // Without noRedirect the platform follows the 302 to /to. With the eighth argument true, the
    // 302's own body and status come back, so three requests reach the server in all.
    Text rawHeaders;
    EXPECT_EQ(HttpRequestPage(server.Url("/from"), 0, "", nullptr, nullptr, nullptr, &rawHeaders), Bytes("arrived"));
    EXPECT_EQ(rawHeaders.rfind("HTTP/1.1 200", 0), 0u) << rawHeaders;
    EXPECT_EQ(HttpRequestPage(server.Url("/from"), 0, "", nullptr, nullptr, nullptr, &rawHeaders, true),
              Bytes("moved"));
    EXPECT_EQ(rawHeaders.rfind("HTTP/1.1 302", 0), 0u) << rawHeaders;
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST(HttpRequestPage, HttpUrlGoesThroughTheProxy)
{
    // The proxy is a plain loopback server that answers any request; the tenth argument names it
    // as host:port.
    LoopbackServer proxy(Answer("", "from proxy"));
    // A made-up host: only the proxy on 127.0.0.1 is ever connected to.
    const Text url = "http://tarnvale-proxy-test.invalid/x?y=1";
    EXPECT_EQ(HttpRequestPage(url, 0, "", nullptr, nullptr, nullptr, nullptr, false, nullptr,
                              "127.0.0.1:" + std::to_string(proxy.Port())),
              Bytes("from proxy"));
    const std::string request = proxy.Requests().at(0);
    // An absolute URI; Wine writes the default port into it.
    const std::string line = RequestLine(request);
    // Only the start and the end are checked, since Wine may put the default port between the host
    // and the path.
    EXPECT_EQ(line.rfind("GET http://tarnvale-proxy-test.invalid", 0), 0u) << line;
    const std::string tail = "/x?y=1 HTTP/1.1";
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    // The Referer holds the URL as given, not the proxy's address.
    EXPECT_TRUE(Contains(request, "\r\nReferer: " + url + "\r\n")) << request;
}

}  // namespace
