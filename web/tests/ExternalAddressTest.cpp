// The external address lookup against echo pages served from 127.0.0.1: what it asks
// for, and what it reads out of the pages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "web/ExternalAddress.h"
#include "web/tests/LoopbackServer.h"

namespace {

// One request as the server received it: its request line, which the URL helpers
// normalise, and its Referer line's value, where the request names its own address
// unchanged, so the frame address is checked byte for byte.
using Sent = std::pair<std::string, std::string>;

// "@" in a page or an address stands for the server's own "http://127.0.0.1:<port>".
struct LookupCase {
    const char* label;
    std::string firstPage;   // served for "/"
    std::string framedPage;  // served for every other path
    Text address;
    Text location;
    std::vector<Sent> requests;           // all the server received, in order
    std::string framedStatus = "200 OK";  // the status is not looked at
};

const std::string kFrame = "<iframe src=\"@/ip/?q=Ab&n=1\" rel=\"nofollow\" width=\"100%\"></iframe>";
const std::string kFramed = "<center>您的IP是：[203.0.113.7] 来自：某地 电信</center>";
const Sent kEchoRequest = {"GET / HTTP/1.1", "@/"};
const std::vector<Sent> kBothRequests = {kEchoRequest, {"GET /ip/?q=Ab&n=1 HTTP/1.1", "@/ip/?q=Ab&n=1"}};
const std::vector<Sent> kFirstOnly = {kEchoRequest};

const LookupCase kLookupCases[] = {
    {"address and location", "<html>" + kFrame + "</html>", kFramed, "203.0.113.7", "某地 电信", kBothRequests},
    {"location before the address", kFrame, "来自：X</center><p>您的IP是：[198.51.100.2]</p>", "198.51.100.2", "X",
     kBothRequests},
    {"taken unchanged, not trimmed", kFrame, "您的IP是：[ 1.2.3.4 ]来自： Y </center>", " 1.2.3.4 ", " Y ",
     kBothRequests},
    // The frame address runs on to the next end marker, and that whole text is asked for
    // (WinINet sends its space as %20).
    {"an attribute that is not the end marker",
     "<iframe src=\"@/a\"rel=\"nofollow\"><iframe src=\"/b\" rel=\"nofollow\">", kFramed, "203.0.113.7", "某地 电信",
     {kEchoRequest,
      {"GET /a\"rel=\"nofollow\"><iframe%20src=\"/b HTTP/1.1", "@/a\"rel=\"nofollow\"><iframe src=\"/b"}}},
    {"only the first start marker counts",
     "<iframe src=\"@/one\" rel=\"nofollow\"><iframe src=\"@/two\" rel=\"nofollow\">", kFramed, "203.0.113.7",
     "某地 电信", {kEchoRequest, {"GET /one HTTP/1.1", "@/one"}}},
    {"no start marker", "<frame src=\"@/ip/\" rel=\"nofollow\">", kFramed, "", "", kFirstOnly},
    {"start marker without end marker", "<iframe src=\"@/ip/\" rel=\"follow\">", kFramed, "", "", kFirstOnly},
    {"start marker in capitals", "<IFRAME SRC=\"@/ip/\" rel=\"nofollow\">", kFramed, "", "", kFirstOnly},
    {"zero byte before the frame", std::string("<p>\0</p>", 8) + kFrame, kFramed, "", "", kFirstOnly},
    {"no ] after the address", kFrame, "您的IP是：[203.0.113.7 来自：Z</center>", "", "Z", kBothRequests},
    {"no location", kFrame, "您的IP是：[203.0.113.7]</center>", "203.0.113.7", "", kBothRequests},
    {"adjacent markers", kFrame, "您的IP是：[]来自：</center>", "", "", kBothRequests},
    {"zero byte before the address", kFrame, std::string("<p>\0", 4) + kFramed, "", "", kBothRequests},
    // The same page in UTF-8: the GBK markers are not there.
    {"framed page in UTF-8", kFrame,
     "<center>\xE6\x82\xA8\xE7\x9A\x84IP\xE6\x98\xAF\xEF\xBC\x9A[203.0.113.7] "
     "\xE6\x9D\xA5\xE8\x87\xAA\xEF\xBC\x9A\xE6\x9F\x90</center>",
     "", "", kBothRequests},
    {"error status", kFrame, kFramed, "203.0.113.7", "某地 电信", kBothRequests, "404 Not Found"},
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string RequestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

// The value of the request's Referer line, or "(none)".
std::string Referer(const std::string& request) {
    const std::string name = "\r\nReferer: ";
    const std::size_t at = request.find(name);
    if (at == std::string::npos) {
        return "(none)";
    }
    const std::size_t start = at + name.size();
    return request.substr(start, request.find("\r\n", start) - start);
}

TEST(LookupExternalAddress, ReadsTheFramedPageThatTheEchoPageNames) {
    for (const LookupCase& c : kLookupCases) {
        SCOPED_TRACE(c.label);
        std::string origin;
        LoopbackServer server([&](const std::string& request) {
            const bool first = RequestLine(request) == "GET / HTTP/1.1";
            const std::string page = first ? Replace(c.firstPage, "@", origin) : c.framedPage;
            return Reply(first ? "200 OK" : c.framedStatus, "Content-Type: text/html\r\n", page);
        });
        origin = server.Url("");

        Text location = "held before";
        EXPECT_EQ(LookupExternalAddressAt(server.Url("/"), &location), c.address);
        EXPECT_EQ(location, c.location);

        std::vector<Sent> expected;
        for (const Sent& sent : c.requests) {
            expected.emplace_back(sent.first, Replace(sent.second, "@", origin));
        }
        std::vector<Sent> received;
        for (const std::string& request : server.Requests()) {
            received.emplace_back(RequestLine(request), Referer(request));
        }
        EXPECT_EQ(received, expected);
    }
}

TEST(LookupExternalAddress, LeftOutLocationAndRepeatedCallsKeepNothing) {
    int served = 0;
    std::string origin;
    LoopbackServer server([&](const std::string& request) {
        if (RequestLine(request) == "GET / HTTP/1.1") {
            return Reply("200 OK", "", Replace(kFrame, "@", origin));
        }
        // The second lookup sees another address: nothing may come from a cache.
        return Reply("200 OK", "", ++served == 1 ? kFramed : "您的IP是：[192.0.2.1]");
    });
    origin = server.Url("");

    EXPECT_EQ(LookupExternalAddressAt(server.Url("/"), nullptr), "203.0.113.7");
    Text location = "某地 电信";
    EXPECT_EQ(LookupExternalAddressAt(server.Url("/"), &location), "192.0.2.1");
    EXPECT_EQ(location, "");
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST(LookupExternalAddress, EchoSiteUnreachableGivesEmptyTexts) {
    Text location = "held before";
    EXPECT_EQ(LookupExternalAddressAt("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", &location), "");
    EXPECT_EQ(location, "");
}

}  // namespace
