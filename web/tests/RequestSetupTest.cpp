/*
 * Table tests for the request-setup helpers. They cover the verb chosen by method number, the
 * agent taken from header text, the proxy list string and the flag word. They also cover header
 * completion, which adds default lines and a cookie line.
 */
#include <gtest/gtest.h>

#include "web/RequestSetup.h"

namespace {

TEST(RequestVerb, OutsideTheRangeIsGet)
{
    const struct {
        int method;
        const char* verb;
    } cases[] = {{0, "GET"}, {1, "POST"}, {2, "HEAD"}, {3, "GET"}, {-1, "GET"}, {1 << 30, "GET"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RequestVerb(c.method), c.verb) << c.method;
    }
}

TEST(RequestAgent, Table)
{
    const Text kDefault = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";
    // The rows show three outcomes. Without any user-agent text, the result is the default string.
    // With an exact "User-Agent:" line holding text, it is that value, trimmed and cut at the line
    // end. Otherwise it is the text after the first colon in the whole block, trimmed at the
    // front.
    const struct {
        Text headers;
        Text agent;
    } cases[] = {
        {"", kDefault},
        {"Accept: y", kDefault},
        {"User-Agent: X", "X"},
        {"User-Agent: X\r\nAccept: y", "X"},
        {"Accept: y\r\nUser-Agent:  X Y \r\nReferer: z", "X Y"},
        // Another letter case: everything after the first colon, later lines included.
        {"user-agent: X\r\nAccept: y", "X\r\nAccept: y"},
        // A blank value falls back too, here to the next line's text.
        {"User-Agent: \r\nAccept: y", "\r\nAccept: y"},
        {"Accept: y\r\nuser-agent: X", "y\r\nuser-agent: X"},
        {"User-Agent:", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RequestAgent(c.headers), c.agent) << c.headers;
    }
}

TEST(ProxyList, HttpGetsThePrefix)
{
    // Without the second argument the address gets an "http=" prefix; with it the address is
    // returned as given.
    EXPECT_EQ(ProxyList("127.0.0.1:8080", false), "http=127.0.0.1:8080");
    EXPECT_EQ(ProxyList("127.0.0.1:8080", true), "127.0.0.1:8080");
}

TEST(RequestFlags, Table)
{
    // From the base 0x80004010, cookiesSupplied adds 0x80000 and noRedirect adds 0x200000, while
    // https clears 0x4000 and sets 0x800000. The last row combines all three: 0x80800010 + 0x80000
    // + 0x200000 = 0x80a80010.
    const struct {
        bool cookiesSupplied;
        bool noRedirect;
        bool https;
        std::uint32_t flags;
    } cases[] = {
        {false, false, false, 0x80004010u},
        {false, false, true, 0x80800010u},
        {true, false, false, 0x80084010u},
        {false, true, false, 0x80204010u},
        {true, true, true, 0x80a80010u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RequestFlags(c.cookiesSupplied, c.noRedirect, c.https), c.flags)
            << c.cookiesSupplied << c.noRedirect << c.https;
    }
}

TEST(CompleteRequestHeaders, Table)
{
    const Text url = "HTTP://Example.com/A?b=1";
    const Text ref = "\r\nReferer: " + url;
    const Text lang = "\r\nAccept-Language: zh-cn";
    const Text type = "\r\nContent-Type: application/x-www-form-urlencoded";
    // Missing Accept, Referer (the given URL unchanged), Accept-Language and Content-Type lines
    // are appended in that order, each after a CR LF. A non-empty cookie string then adds its own
    // Cookie line even when one is already present.
    const struct {
        Text headers;
        Text cookies;
        Text completed;
    } cases[] = {
        {"", "", "Accept: */*" + ref + lang + type},
        {"Accept: text/html", "", "Accept: text/html" + ref + lang + type},
        // Presence tests count letter case.
        {"accept: text/html", "", "accept: text/html\r\nAccept: */*" + ref + lang + type},
        // "Accept-Language:" does not hold "Accept:".
        {"Accept-Language: en", "", "Accept-Language: en\r\nAccept: */*" + ref + type},
        // A trailing line break stays, so an empty line comes before the first added one.
        {"X: 1\r\n", "", "X: 1\r\n\r\nAccept: */*" + ref + lang + type},
        {"Referer: r\r\nContent-Type: text/plain", "",
         "Referer: r\r\nContent-Type: text/plain\r\nAccept: */*" + lang},
        {"", "a=1", "Accept: */*" + ref + lang + type + "\r\nCookie: a=1"},
        {"Cookie: z=9", "a=1", "Cookie: z=9\r\nAccept: */*" + ref + lang + type + "\r\nCookie: a=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompleteRequestHeaders(c.headers, url, c.cookies), c.completed) << c.headers;
    }
}

TEST(CompleteRequestHeaders, SecondPassAddsOnlyTheCookieLine)
{
    // The first pass leaves all four default lines in place, so the second adds no Referer for the
    // new URL.
    const Text first = CompleteRequestHeaders("", "http://one/", "a=1");
    EXPECT_EQ(CompleteRequestHeaders(first, "http://two/", "a=1"), first + "\r\nCookie: a=1");
    EXPECT_EQ(CompleteRequestHeaders(first, "http://two/", ""), first);
}

}  // namespace
