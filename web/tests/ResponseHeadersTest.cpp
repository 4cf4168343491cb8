#include <gtest/gtest.h>

#include "web/ResponseHeaders.h"

namespace {

TEST(RawHeaderText, EndsAtTheZeroByteOrStaysBlank)
{
    Text buffer(kRawHeaderBufferSize, ' ');
    const Text block = "HTTP/1.1 200 OK\r\nX: 1\r\n\r\n";
    buffer.replace(0, block.size() + 1, block + '\0');
    EXPECT_EQ(RawHeaderText(buffer, true), block);
    EXPECT_EQ(RawHeaderText(buffer, false), Text(5000, ' '));
}

TEST(RawHeaderText, SetCookieInAnyCaseIsWrittenOneWay)
{
    const Text block = "HTTP/1.1 200 OK\r\nset-cookie: a=1\r\nSET-COOKIE: b=2\r\nX-Note: see sEt-CoOkIe\r\n\r\n";
    EXPECT_EQ(RawHeaderText(block + '\0' + "Set-cookie", true),
              "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\nX-Note: see Set-Cookie\r\n\r\n");
}

TEST(ReceivedCookies, Table)
{
    const Text status = "HTTP/1.1 200 OK\r\n";
    const struct {
        Text raw;
        Text received;
    } cases[] = {
        {"", ""},
        {Text(5000, ' '), ""},
        {status + "Content-Length: 0\r\n\r\n", ""},
        {status + "Set-Cookie: a=1; path=/\r\nSet-Cookie: b=2\r\n\r\n", "a=1; b=2"},
        {status + "Set-Cookie:  a = 1 ;path=/\r\n", "a = 1"},
        // Lowercase lines are passed over: the raw text has been case-fixed before.
        {status + "set-cookie: a=1\r\n", ""},
        // Holding the words without a colon or ";": the whole trimmed line.
        {status + "X-Note: see Set-Cookie\r\n", "X-Note: see Set-Cookie"},
        // Holding the words and a ";" but no "Set-Cookie:": an empty item.
        {status + "X-Note: Set-Cookie; later\r\nSet-Cookie: b=2\r\n", "; b=2"},
        {status + "Set-Cookie: ; path=/\r\n", ""},
        {status + "Set-Cookie: ; path=/\r\nSet-Cookie: b=2\r\n", "; b=2"},
        {status + "Set-Cookie: a=1\r\nSet-Cookie: ; path=/\r\n", "a=1; "},
        // Every "Set-Cookie:" goes from a line without ";".
        {status + "Set-Cookie: Set-Cookie: a=1\r\n", "a=1"},
        {"Set-Cookie: a=1", "a=1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReceivedCookies(c.raw), c.received) << c.raw;
    }
}

}  // namespace
