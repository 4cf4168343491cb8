// "\xA1\xA1" is the full-width space; "\x81\xA1" is a character whose trail byte is A1,
// so "\x81\xA1\xA1" holds no full-width space. Split literals ("\x81" "A") keep a hex
// escape from swallowing the letter after it.
#include <gtest/gtest.h>

#include <cstdint>

#include "text/TextEdit.h"

namespace {

// One row checks two functions on the same input: trimmed is what TrimText must give and
// withoutSpaces what RemoveSpaces must give; label only names the row in a failure message.
struct SpaceCase {
    const char* label;
    Text text;
    Text trimmed;
    Text withoutSpaces;
};

// Rows trace the walk from byte 1. In " \x81\xA1\xA1\xA1 " the walk gives a space, the character
// \x81\xA1, a full-width space and a space, so trimming leaves "\x81\xA1". In " \x81\xA1\xA1 " the
// last \xA1 takes the final space as its trail byte, so only the leading space goes. Tabs and line
// breaks are spaces to neither function.
TEST(TrimTextAndRemoveSpaces, Table)
{
    const SpaceCase cases[] = {
        {"ASCII spaces", "  a b  ", "a b", "ab"},
        {"full-width spaces", "\xA1\xA1" "a\xA1\xA1" "b\xA1\xA1", "a\xA1\xA1" "b", "ab"},
        {"mixed at the ends", " \xA1\xA1 a \xA1\xA1", "a", "a"},
        {"tabs and line breaks stay", "\t a\r\n ", "\t a\r\n", "\ta\r\n"},
        {"only spaces", " \xA1\xA1 ", "", ""},
        {"empty", "", "", ""},
        {"A1 A1 across a character is no space", "\x81\xA1\xA1", "\x81\xA1\xA1", "\x81\xA1\xA1"},
        {"A1 A1 after a character is a space", " \x81\xA1\xA1\xA1 ", "\x81\xA1", "\x81\xA1"},
        {"A1 then space is one character", " \x81\xA1\xA1 ", "\x81\xA1\xA1 ", "\x81\xA1\xA1 "},
        {"lone A1 at the end stays", "a \xA1", "a \xA1", "a\xA1"},
        {"space trail byte stays", "\x81 ", "\x81 ", "\x81 "},
        {"lone lead byte at the end stays", "a\x81", "a\x81", "a\x81"},
    };
    // EXPECT_EQ lets the loop go on after a failure, so one run reports every failing row by its
    // label.
    for (const SpaceCase& c : cases) {
        EXPECT_EQ(TrimText(c.text), c.trimmed) << c.label;
        EXPECT_EQ(RemoveSpaces(c.text), c.withoutSpaces) << c.label;
    }
}

// Only an ASCII capital that begins a character is lowered. In "\x81" "A" "B" the A is the trail
// of \x81, so only B becomes b, and a two-byte full-width letter stays as it is.
TEST(ToLowerCase, Table)
{
    const struct {
        const char* label;
        Text text;
        Text expected;
    } cases[] = {
        {"ASCII letters", "Java.EXE", "java.exe"},
        {"edges of the range", "@AZ[`az{", "@az[`az{"},
        {"trail byte that looks like a letter stays", "\x81" "A" "B", "\x81" "Ab"},
        {"lead byte before ASCII is still a lead", "\xC4" "Z" "Z", "\xC4" "Zz"},
        {"lone lead byte at the end", "A\x81", "a\x81"},
        {"full-width letter stays", "\xA3\xC1", "\xA3\xC1"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToLowerCase(c.text), c.expected) << c.label;
    }
}

// Each actual is computed while the table is built, and positions count bytes from 1. A start
// below 1 gives empty text here rather than counting as 1, and a count running past the end stops
// at the last byte, so TextMid("abcd", 3, 9) gives "cd".
TEST(TextPieces, Table)
{
    const struct {
        const char* label;
        Text actual;
        Text expected;
    } cases[] = {
        {"left", TextLeft("abcd", 2), "ab"},
        {"left past end", TextLeft("abcd", 9), "abcd"},
        {"left 0", TextLeft("abcd", 0), ""},
        {"left negative", TextLeft("abcd", -1), ""},
        {"right", TextRight("abcd", 2), "cd"},
        {"right past end", TextRight("abcd", 9), "abcd"},
        {"right 0", TextRight("abcd", 0), ""},
        {"right negative", TextRight("abcd", -3), ""},
        {"mid", TextMid("abcd", 2, 2), "bc"},
        {"mid to the end", TextMid("abcd", 3, 9), "cd"},
        {"mid at last byte", TextMid("abcd", 4, 1), "d"},
        {"mid start past end", TextMid("abcd", 5, 1), ""},
        {"mid start 0", TextMid("abcd", 0, 2), ""},
        {"mid start negative", TextMid("abcd", -1, 2), ""},
        {"mid count 0", TextMid("abcd", 2, 0), ""},
        {"mid of empty", TextMid("", 1, 1), ""},
        {"bytes, not characters", TextLeft("\xC4\xE3" "a", 1), "\xC4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.label;
    }
}

// Rows pin down wrapping modulo 2^32 before the sign is applied: "4294967297" is 2^32 + 1 and
// gives 1, and "-4294967297" wraps to 1, then gives -1. A full-width form such as \xA3\xB1 counts
// only where it begins a character, so "\x81\xA3\xB1" reads no digit.
TEST(ToInt, Table)
{
    const struct {
        const char* label;
        Text text;
        std::int32_t expected;
    } cases[] = {
        {"digits", "1024", 1024},
        {"stops at other byte", "12ab3", 12},
        {"plus sign", "+7", 7},
        {"minus sign", "-7", -7},
        {"one sign only", "--7", 0},
        {"space after sign ends it", "- 7", 0},
        {"leading C white space", " \t\n\v\f\r42", 42},
        {"no digits", "abc", 0},
        {"empty", "", 0},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", INT32_MIN},
        {"wraps past the largest", "2147483648", INT32_MIN},
        {"wraps at 2^32", "4294967296", 0},
        {"wraps past 2^32", "4294967297", 1},
        {"sign applied after wrapping", "-4294967297", -1},
        {"long digit run", "99999999999999999999", static_cast<std::int32_t>(1661992959u)},
        {"full-width digits", "\xA3\xB1\xA3\xB0\xA3\xB2\xA3\xB4", 1024},
        {"full-width minus", "\xA3\xAD\xA3\xB5", -5},
        {"full-width space skipped", "\xA1\xA1\xA1\xA1" "8", 8},
        {"full-width and ASCII mixed", " \xA1\xA1+1\xA3\xB2" "3", 123},
        {"full-width letter ends digits", "1\xA3\xC1" "2", 1},
        {"A3 A0 is no full-width form", "\xA3\xA0" "5", 0},
        {"A3 B1 across a character is no digit", "\x81\xA3\xB1", 0},
        {"digit as trail byte is no digit", "\x81" "5", 0},
        {"ideographic digit is no digit", "\xD2\xBB", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt(c.text), c.expected) << c.label;
    }
}

}  // namespace
