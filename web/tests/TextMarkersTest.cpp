/*
 * Table tests for two text helpers. TextBetween returns what lies between a start and an end
 * marker; HeaderValueAfterColon returns a header line's value.
 */
#include <gtest/gtest.h>

#include "web/TextMarkers.h"

namespace {

// One row holds the TextBetween arguments in call order plus the expected result; label names the
// row in failure output.
struct BetweenCase {
    const char* label;
    Text text;
    Text startMarker;
    Text endMarker;
    int startPosition;
    bool ignoreCase;
    Text expected;
};

TEST(TextBetween, Table)
{
    // startPosition is 1-based. In "[1][2]", position 2 is the '1', so the search finds the '[' at
    // 4 and yields "2"; position 7 is past the six bytes and yields empty.
    const BetweenCase cases[] = {
        {"quote word in both markers", "id=\"x\"", "id=#引号", "#引号", 0, false, "x"},
        {"first pair", "[1][2]", "[", "]", 0, false, "1"},
        {"start inside the first marker", "[1][2]", "[", "]", 2, false, "2"},
        {"start on the second marker", "[1][2]", "[", "]", 4, false, "2"},
        {"start past the text", "[1][2]", "[", "]", 7, false, ""},
        {"negative start counts as 1", "[1][2]", "[", "]", -3, false, "1"},
        {"end marker only after the start marker", "abcabc", "abc", "bc", 0, false, "a"},
        {"end marker only before", "a]b[c", "[", "]", 0, false, ""},
        {"end right after start", "[]", "[", "]", 0, false, ""},
        {"no start marker", "abc", "[", "]", 0, false, ""},
        {"case counts", "Host: A\r\n", "host:", "\r\n", 0, false, ""},
        {"case ignored, leading space kept", "Host: A\r\n", "host:", "\r\n", 0, true, " A"},
        {"empty end marker", "[1][2]", "[", "", 0, false, ""},
        {"empty start marker", "[1][2]", "", "]", 0, false, "[1"},
        {"empty start marker ignores the start", "[1][2]", "", "]", 3, false, "[1"},
        {"empty text", "", "", "", 0, false, ""},
        // 0x81 0x5B is one character: its '[' is no marker.
        {"trail byte is no marker", "\x81[x][y]", "[", "]", 0, false, "y"},
        {"double-byte text between", "<b>中文</b>", "<b>", "</b>", 0, false, "中文"},
    };
    for (const BetweenCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TextBetween(c.text, c.startMarker, c.endMarker, c.startPosition, c.ignoreCase), c.expected);
    }
}

TEST(TextBetween, OptionsDefaultToByteOneAndCaseSensitive)
{
    // With the defaults, searching "A[1]a[2]" for "a[" passes over the uppercase "A[" and yields
    // "2".
    EXPECT_EQ(TextBetween("[1][2]", "[", "]"), "1");
    EXPECT_EQ(TextBetween("A[1]a[2]", "a[", "]"), "2");
}

struct HeaderCase {
    const char* label;
    Text line;
    Text expected;
};

TEST(HeaderValueAfterColon, Table)
{
    // The value starts after the first colon. Spaces, full-width ones included, are trimmed from
    // both ends, while tabs and a trailing CR LF stay.
    const HeaderCase cases[] = {
        {"later colons belong to the value", "Referer: http://example.com:8080/", "http://example.com:8080/"},
        {"line break stays", "Accept: */*\r\n", "*/*\r\n"},
        {"no colon", "Accept", ""},
        {"nothing after the colon", "X:", ""},
        {"empty line", "", ""},
        {"full-width spaces trimmed", "X:　值　", "值"},
        {"tab stays", "X: \tv", "\tv"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(HeaderValueAfterColon(c.line), c.expected);
    }
}

}  // namespace
