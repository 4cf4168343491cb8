/*
 * Table tests for the URL helpers: UrlHost under its plain and counted rules, IsHttpsUrl, UrlPort
 * and UrlPath, on text with or without a scheme.
 */
#include <gtest/gtest.h>

#include <climits>

#include "web/UrlParts.h"

namespace {

// An empty suffixLabels selects the plain rule; a value selects the counted rule, which takes the
// host from the start of the text.
struct HostCase {
    Text url;
    bool stripSubdomains;
    bool keepPort;
    std::optional<int> suffixLabels;
    Text expected;
};

constexpr std::nullopt_t kPlain = std::nullopt;

// Under the counted rule with n labels, stripping keeps n + 1 labels and not stripping keeps n +
// 2. With n = 2, a.b.shop.example.com.cn gives example.com.cn or shop.example.com.cn, and INT_MAX
// keeps the whole host.
TEST(UrlHost, Table)
{
    const HostCase cases[] = {
        {"http://shop.example.com/a/b?x=1", false, false, kPlain, "shop.example.com"},
        {"http://shop.example.com/a/b?x=1", true, false, kPlain, "example.com"},
        {"HTTPS://Shop.Example.COM:8443/Index.html", false, false, kPlain, "shop.example.com"},
        {"HTTPS://Shop.Example.COM:8443/Index.html", false, true, kPlain, "shop.example.com:8443"},
        {"shop.example.co.uk", false, false, kPlain, "shop.example.co.uk"},
        {"shop.example.co.uk", true, false, kPlain, "co.uk"},
        {"http://192.168.1.20:81/", false, false, kPlain, "192.168.1.20"},
        {"http://192.168.1.20:81/", true, false, kPlain, "1.20"},
        {"localhost", false, false, kPlain, "localhost"},
        {"localhost", true, false, kPlain, "localhost"},
        // Only "/" ends the host.
        {"http://example.com?x=1", false, false, kPlain, "example.com?x=1"},
        {"", false, false, kPlain, ""},
        // The plain rule finds "http://" in the query and takes the host from there.
        {"example.com/?next=http://other.example/", false, false, kPlain, "other.example"},
        {"example.com/?next=http://other.example/", false, false, 1, "example.com"},
        {"https://a.b.shop.example.com.cn:8080/x", true, false, 2, "example.com.cn"},
        {"https://a.b.shop.example.com.cn:8080/x", true, true, 2, "example.com.cn:8080"},
        {"https://a.b.shop.example.com.cn:8080/x", false, false, 2, "shop.example.com.cn"},
        {"https://a.b.shop.example.com.cn:8080/x", true, false, 0, "cn"},
        {"example.com", true, false, 1, "example.com"},
        {"example.com", false, false, 1, "example.com"},
        // A given 0 selects the counted rule; below 0 counts as 0.
        {"a.b.c.d", false, false, 0, "c.d"},
        {"a.b.c.d", false, false, -5, "c.d"},
        {"a.b.c.d", false, false, INT_MAX, "a.b.c.d"},
        {"a.b.c.d", true, false, INT_MAX, "a.b.c.d"},
        // A dot in the last byte is not counted.
        {"a.b.c.", true, false, 0, "c."},
        // 0x81 'A' is one character: its 'A' is not folded.
        {"HTTP://\x81" "A.COM/", false, false, kPlain, "\x81" "A.com"},
        {"http://例子.测试/路径", false, false, kPlain, "例子.测试"},
    };
    for (const HostCase& c : cases) {
        // -999 only marks an absent count in the trace output.
        SCOPED_TRACE(testing::Message() << c.url << " strip=" << c.stripSubdomains << " keepPort=" << c.keepPort
                                        << " suffixLabels=" << (c.suffixLabels ? *c.suffixLabels : -999));
        EXPECT_EQ(UrlHost(c.url, c.stripSubdomains, c.keepPort, c.suffixLabels), c.expected);
    }
}

TEST(IsHttpsUrl, FirstFiveBytesAnyCase)
{
    // Only the first five bytes are compared, ignoring case, so the bare word https passes and a
    // leading space fails.
    EXPECT_TRUE(IsHttpsUrl("https://a/"));
    EXPECT_TRUE(IsHttpsUrl("HTTPS://a/"));
    EXPECT_TRUE(IsHttpsUrl("https"));
    EXPECT_FALSE(IsHttpsUrl("http://a/"));
    EXPECT_FALSE(IsHttpsUrl(" https://a/"));
    EXPECT_FALSE(IsHttpsUrl(""));
}

struct PortCase {
    Text url;
    int expected;
};

TEST(UrlPort, Table)
{
    // With no port in the host, https URLs give 443 and all others, the empty string included,
    // give 80. An empty port gives 0, and of two ports the last is taken.
    const PortCase cases[] = {
        {"http://example.com:8080/x", 8080},
        {"https://example.com/", 443},
        {"HTTPS://example.com", 443},
        {"https://example.com:8443", 8443},
        {"example.com", 80},
        {"", 80},
        {"http://example.com:/x", 0},
        {"http://example.com:8080:9090/", 9090},
    };
    for (const PortCase& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlPort(c.url), c.expected);
    }
}

struct PathCase {
    Text url;
    Text expected;
};

TEST(UrlPath, Table)
{
    // The path runs from the first slash after the host to the end, keeping case, query and
    // fragment; with no such slash the result is a lone slash.
    const PathCase cases[] = {
        {"http://example.com/a/b?q=1#top", "/a/b?q=1#top"},
        {"HTTP://Example.com/A/B", "/A/B"},
        {"http://example.com:8080/x", "/x"},
        {"http://example.com", "/"},
        {"http://example.com?x=1", "/"},
        {"", "/"},
        {"http://例子.测试/路径?查=1", "/路径?查=1"},
        // The host comes from the query, and no "/" follows it there.
        {"example.com/?next=http://other.example", "/"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlPath(c.url), c.expected);
    }
}

}  // namespace
