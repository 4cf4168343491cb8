// Double-byte characters below have trail bytes that look like the ASCII bytes searched
// for: "\x95\x5C" ends in '\\', "\x81\x41" in 'A', "\x81\x7C" in '|'. Split string literals
// ("\x81" "A") keep a hex escape from swallowing the letter after it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "text/TextSearch.h"

namespace {

// Copies the pieces into a vector so EXPECT_EQ can compare them with a brace list and print both
// sides on failure.
std::vector<Text> Items(const TextArray& array) { return std::vector<Text>(array.begin(), array.end()); }

// One row of FindText arguments with the expected 1-based position, or -1.
struct FindCase {
    const char* label;
    Text text;
    Text search;
    int start;
    bool ignoreCase;
    int expected;
};

// In "\x81" "AA" with start 2, byte 2 is the trail of \x81A and never a match start, so the answer
// is 3. An empty search answers 1 whatever the start, as long as bytes remain from it. "pattern
// with borders" must find "aabaaab" at 4 after the partial match "aabaa" at 1 fails.
TEST(FindText, Table)
{
    const FindCase cases[] = {
        {"plain", "abcabc", "bc", 1, false, 2},
        {"from start", "abcabc", "bc", 3, false, 5},
        {"match at start", "abcabc", "bc", 5, false, 5},
        {"past last match", "abcabc", "bc", 6, false, -1},
        {"start 0 counts as 1", "abc", "a", 0, false, 1},
        {"negative start counts as 1", "abc", "a", -7, false, 1},
        {"start past end", "abc", "c", 4, false, -1},
        {"absent", "abc", "x", 1, false, -1},
        {"longer than text", "ab", "abc", 1, false, -1},
        {"whole text", "abc", "abc", 1, false, 1},
        {"case counts", "abcABC", "B", 1, false, 5},
        {"case ignored", "abcABC", "B", 1, true, 2},
        {"empty search", "abc", "", 1, false, 1},
        {"empty search gives 1 from a later start", "abc", "", 3, false, 1},
        {"empty search, nothing searched", "abc", "", 4, false, -1},
        {"empty search, empty text", "", "", 1, false, -1},
        {"empty text", "", "a", 1, false, -1},
        {"backslash trail skipped", "\x95\x5C" "a\\", "\\", 1, false, 4},
        {"'A' trail skipped", "\x81" "A" "xA", "A", 1, false, 4},
        {"'|' trail skipped", "\x81|\x81||", "|", 1, false, 5},
        {"only a trail matches", "\x95\x5C" "ab", "\\", 1, false, -1},
        // The walk runs from byte 1: start 2 falls on the trail byte, still no match there.
        {"start on a trail byte", "\x81" "AA", "A", 2, false, 3},
        {"lead byte before ASCII is still a lead", "\x81" "a" "a", "a", 1, false, 3},
        {"whole double-byte char", "a\x81" "A", "\x81" "A", 1, false, 2},
        {"lead bytes in a row", "\x81\x81\x81\x81", "\x81", 2, false, 3},
        {"lone lead byte at the end", "ab\x81", "\x81", 1, false, 3},
        {"match ends inside a char", "a\x81" "A", "a\x81", 1, false, 1},
        {"ignore case leaves trail bytes alone", "\x81" "a" "\x81" "A", "\x81" "A", 1, true, 3},
        {"ignore case skips trail", "\x81" "A" "a", "a", 1, true, 3},
        {"ignore case, capital in the text", "xxA", "a", 1, true, 3},
        {"ignore case, capital searched", "xAa", "A", 1, true, 2},
        {"ignore case, capital trail never folds", "\x81" "A", "\x81" "a", 1, true, -1},
        // Two leads make one character, so the capital after them is a character of its own.
        {"ignore case, capital after a lead pair", "\x81\x81" "A", "a", 1, true, 3},
        {"ignore case, capital after three leads", "\x81\x81\x81" "Aa", "a", 1, true, 5},
        {"ignore case, lone lead byte at the end", "aB\x81", "b\x81", 1, true, 2},
        {"overlapping candidates", "aaab", "aab", 1, false, 2},
        {"pattern with borders", "aabaabaaab", "aabaaab", 1, false, 4},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(FindText(c.text, c.search, c.start, c.ignoreCase), c.expected) << c.label;
    }
}

// Ignoring case, both cases of a first letter are looked for a block of bytes at a time.
TEST(FindText, IgnoringCaseFindsAFirstLetterFarIn)
{
    // at is 0-based, so the expected position is at + 1, and the positions sit on either side of
    // byte 4096 and further in. Writing \x81 at at - 1 makes the A the trail of a character, so
    // the same search must then find nothing.
    for (const std::size_t at : {4095u, 4096u, 4097u, 9000u}) {
        Text text(10000, 'x');
        text[at] = 'A';
        EXPECT_EQ(FindText(text, "a", 1, true), static_cast<int>(at) + 1) << at;
        text.replace(at - 1, 1, "\x81");
        EXPECT_EQ(FindText(text, "a", 1, true), -1) << "trail at " << at;
    }
}

// With start and ignoreCase left out, the capital A at 2 is found and the small a at 1 is not.
TEST(FindText, DefaultsToStartOneCaseSensitive)
{
    EXPECT_EQ(FindText("aAa", "A"), 2);
}

// start is optional so a row can leave it out and search the whole text.
struct ReverseCase {
    const char* label;
    Text text;
    Text search;
    std::optional<int> start;
    bool ignoreCase;
    int expected;
};

// A match must end within the first start-1 bytes. With "abcabc" and start 6 only "abcab" counts,
// so the "bc" at 5, ending at byte 6, is cut and the answer is 2. In "\x81\x81\x81" byte 2 is a
// trail, so the match starts are 1 and 3 and the last is 3.
TEST(FindTextReverse, Table)
{
    const ReverseCase cases[] = {
        {"whole text", "abcabc", "bc", std::nullopt, false, 5},
        {"start past end is whole text", "abcabc", "bc", 100, false, 5},
        {"start len+1 is whole text", "abcabc", "bc", 7, false, 5},
        {"last match cut by start", "abcabc", "bc", 6, false, 2},
        {"match must end before start", "abcabc", "bc", 4, false, 2},
        {"nothing wholly before start", "abcabc", "bc", 3, false, -1},
        {"start 1 leaves nothing", "abc", "a", 1, false, -1},
        {"start 0 leaves nothing", "abc", "a", 0, false, -1},
        {"negative start leaves nothing", "abc", "a", -5, false, -1},
        {"absent", "abc", "x", std::nullopt, false, -1},
        {"case counts", "aAa", "A", std::nullopt, false, 2},
        {"case ignored", "aAa", "A", std::nullopt, true, 3},
        {"empty search", "abc", "", std::nullopt, false, 1},
        {"empty search, start 2", "abc", "", 2, false, 1},
        {"empty search, start 1", "abc", "", 1, false, -1},
        {"empty search, empty text", "", "", std::nullopt, false, -1},
        {"backslash trail skipped", "a\\\x95\x5C", "\\", std::nullopt, false, 2},
        {"'A' trail skipped", "A\x81" "A", "A", std::nullopt, false, 1},
        {"'|' trails only", "\x81|\x81|", "|", std::nullopt, false, -1},
        // Walking back from the end would take "\x81\x81" as one character here.
        {"walk is from byte 1", "\x81\x81\x81", "\x81", std::nullopt, false, 3},
        {"overlapping matches, last wins", "aaaa", "aa", std::nullopt, false, 3},
    };
    for (const ReverseCase& c : cases) {
        EXPECT_EQ(FindTextReverse(c.text, c.search, c.start, c.ignoreCase), c.expected) << c.label;
    }
}

// count is optional so that omitted (every match) differs from 0 (none).
struct ReplaceCase {
    const char* label;
    Text text;
    Text search;
    Text replacement;
    int start;
    std::optional<int> count;
    bool ignoreCase;
    Text expected;
};

// Matches are taken left to right and a replaced match's bytes are not looked at again, so "aaaaa"
// with "aa" gives b, b and a lone a. In "\x81|||" the first | is a trail byte and uses no count,
// so a count of 1 replaces the | at byte 3 and leaves byte 4.
TEST(ReplaceText, Table)
{
    const ReplaceCase cases[] = {
        {"all", "a-b-c", "-", "+", 1, std::nullopt, false, "a+b+c"},
        {"longer replacement", "a-b", "-", "<->", 1, std::nullopt, false, "a<->b"},
        {"removal", "a--b", "-", "", 1, std::nullopt, false, "ab"},
        {"no overlap", "aaaaa", "aa", "b", 1, std::nullopt, false, "bba"},
        {"replacement is not searched again", "aa", "a", "aa", 1, std::nullopt, false, "aaaa"},
        {"from start", "a-b-c", "-", "+", 3, std::nullopt, false, "a-b+c"},
        {"start 0 counts as 1", "-a", "-", "+", 0, std::nullopt, false, "+a"},
        {"start past end", "a-", "-", "+", 3, std::nullopt, false, "a-"},
        {"count", "a-b-c-d", "-", "+", 1, 2, false, "a+b+c-d"},
        {"count after start", "a-b-c-d", "-", "+", 3, 1, false, "a-b+c-d"},
        {"count above matches", "a-b", "-", "+", 1, 5, false, "a+b"},
        {"count 0", "a-b", "-", "+", 1, 0, false, "a-b"},
        {"negative count", "a-b", "-", "+", 1, -1, false, "a-b"},
        {"empty search", "ab", "", "+", 1, std::nullopt, false, "ab"},
        {"empty text", "", "a", "+", 1, std::nullopt, false, ""},
        {"case counts", "aAa", "A", "+", 1, std::nullopt, false, "a+a"},
        {"case ignored keeps other bytes", "xAaX", "a", "+", 1, std::nullopt, true, "x++X"},
        {"backslash trail kept", "\x95\x5C\\", "\\", "/", 1, std::nullopt, false, "\x95\x5C/"},
        {"'A' trail kept", "\x81" "AA", "A", "b", 1, std::nullopt, false, "\x81" "Ab"},
        {"'|' trail kept, ignore case", "\x81|a|", "|", "/", 1, std::nullopt, true, "\x81|a/"},
        {"start on a trail byte", "\x81||", "|", "/", 2, std::nullopt, false, "\x81|/"},
        // A trail-byte candidate does not use up the count.
        {"count skips trail candidates", "\x81|||", "|", "/", 1, 1, false, "\x81|/|"},
        {"double-byte search", "\x81" "A\x81" "A", "\x81" "A", "x", 1, std::nullopt, false, "xx"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.search, c.replacement, c.start, c.count, c.ignoreCase), c.expected)
            << c.label;
    }
}

// The omitted replacement is empty text, so each space is removed.
TEST(ReplaceText, DefaultsRemoveEveryMatch)
{
    EXPECT_EQ(ReplaceText("a b c", " "), "abc");
}

// expected lists the pieces in order; an empty vector means no pieces at all.
struct SplitCase {
    const char* label;
    Text text;
    Text delimiter;
    std::vector<Text> expected;
};

// After a match the search goes on past the delimiter's last byte, so "a;;;b" with ";;" matches
// bytes 2 and 3 and leaves ";b". In "\x81" "AAb" the first A is a trail, so only byte 3 splits.
TEST(SplitText, Table)
{
    const SplitCase cases[] = {
        {"plain", "a,b,c", ",", {"a", "b", "c"}},
        {"no delimiter in text", "abc", ",", {"abc"}},
        {"empty pieces kept", "a,,b", ",", {"a", "", "b"}},
        {"leading empty piece kept", ",a", ",", {"", "a"}},
        {"no piece after trailing delimiter", "a,b,", ",", {"a", "b"}},
        {"empty piece before trailing delimiter kept", "a,,", ",", {"a", ""}},
        {"delimiter alone", ",", ",", {""}},
        {"empty text", "", ",", {}},
        {"empty delimiter", "a,b", "", {"a,b"}},
        {"long delimiter, no overlap", "a\r\n\r\nb", "\r\n", {"a", "", "b"}},
        {"overlapping candidates", "a;;;b", ";;", {"a", ";b"}},
        {"case counts", "aXbxc", "x", {"aXb", "c"}},
        {"backslash trail", "\x95\x5C\\b", "\\", {"\x95\x5C", "b"}},
        {"'|' trails only", "\x81|\x81|", "|", {"\x81|\x81|"}},
        {"'A' trail", "\x81" "AAb", "A", {"\x81" "A", "b"}},
        {"lone lead byte at end", "a|\x81", "|", {"a", "\x81"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(Items(SplitText(c.text, c.delimiter)), c.expected) << c.label;
    }
}

// Item takes positions 1 and 2, not 0 and 1.
TEST(SplitText, ArrayIsIndexedFromOne)
{
    const TextArray pieces = SplitText("x;y", ";");
    // ASSERT stops the test before Item is called with a position beyond the pieces when the count
    // is wrong.
    ASSERT_EQ(pieces.Count(), 2);
    EXPECT_EQ(pieces.Item(1), "x");
    EXPECT_EQ(pieces.Item(2), "y");
}

// Plain reference: character starts by a walk from byte 1, then a byte compare at each;
// ignoring case, both texts are folded whole first, capitals that are characters of
// their own to small letters.
Text ReferenceFold(const Text& text)
{
    // The copy keeps trail bytes as they are; only a capital that begins a character is lowered,
    // so a capital trail never folds.
    Text folded(text);
    // A byte of 0x80 or above moves the walk two bytes; a lead at the last byte moves past the
    // end, which the at < size test ends.
    for (std::size_t at = 0; at < text.size(); at += static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1) {
        if (text[at] >= 'A' && text[at] <= 'Z') {
            folded[at] = static_cast<char>(text[at] - 'A' + 'a');
        }
    }
    return folded;
}

// Marks, for each byte of text, whether a match of search starts there, and only character starts
// can be marked. Ignoring case, text and search are each folded by their own walk before
// comparing.
std::vector<bool> ReferenceMatchStarts(const Text& text, const Text& search, bool ignoreCase)
{
    const Text compared = ignoreCase ? ReferenceFold(text) : text;
    const Text wanted = ignoreCase ? ReferenceFold(search) : search;
    std::vector<bool> starts(text.size(), false);
    for (std::size_t at = 0; at < text.size(); at += static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1) {
        // compare clamps the length at the end of the text, so a tail shorter than wanted is never
        // equal: with text "ab" and wanted "bc", "b" is compared with "bc".
        starts[at] = compared.compare(at, wanted.size(), wanted) == 0;
    }
    return starts;
}

// from is the 0-based first byte, one less than the start given to FindText; the answer is 1-based
// or -1.
int ReferenceFind(const Text& text, const Text& search, std::size_t from, bool ignoreCase)
{
    const std::vector<bool> matches = ReferenceMatchStarts(text, search, ignoreCase);
    for (std::size_t at = from; at < text.size(); ++at) {
        if (matches[at]) {
            return static_cast<int>(at) + 1;
        }
    }
    return -1;
}

// end is the count of bytes a match must lie within: a start at fits when at + search.size() <=
// end, and the last fitting start wins. With end 0 nothing fits, so the answer is -1.
int ReferenceFindReverse(const Text& text, const Text& search, std::size_t end, bool ignoreCase)
{
    const std::vector<bool> matches = ReferenceMatchStarts(text, search, ignoreCase);
    int last = -1;
    for (std::size_t at = 0; at + search.size() <= end; ++at) {
        if (matches[at]) {
            last = static_cast<int>(at) + 1;
        }
    }
    return last;
}

// Uses the original text's marks, so replacement text is never searched. After a match the walk
// jumps past all of search and skips the marks inside it, which keeps matches from overlapping.
Text ReferenceReplace(const Text& text, const Text& search, const Text& replacement, bool ignoreCase)
{
    const std::vector<bool> matches = ReferenceMatchStarts(text, search, ignoreCase);
    Text result;
    for (std::size_t at = 0; at < text.size();) {
        if (matches[at]) {
            result += replacement;
            at += search.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

// Short texts over a few bytes that collide: leads, trails that look like ASCII, letters.
// Repetitive patterns reach the matcher's fall-back paths that tables hardly cover.
TEST(TextSearch, AgreesWithPlainReferenceOnGeneratedTexts)
{
    // Few bytes, so they collide often: \x81 and \xA1 are both lead bytes, A is a capital that can
    // also be a trail, and | is a trail that looks like ASCII.
    const char alphabet[] = {'a', 'b', 'A', '|', '\x81', '\xA1'};
    // A fixed seed makes every run build the same texts, so a failure repeats.
    unsigned state = 12345;
    // A linear congruential step; the higher bits pick a length from 0 to maxLength and then each
    // byte.
    auto nextText = [&](std::size_t maxLength) {
        state = state * 1103515245u + 12345u;
        const std::size_t length = (state >> 16) % (maxLength + 1);
        Text text;
        for (std::size_t i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            text += alphabet[(state >> 16) % sizeof alphabet];
        }
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        const Text text = nextText(14);
        Text search = nextText(4);
        // The reference functions do not follow the empty-search rule, under which FindText gives
        // 1 for any start that leaves bytes, so an empty search becomes "a".
        if (search.empty()) {
            search = "a";
        }
        const std::string where = "text " + ::testing::PrintToString(text) + " search " +
                                  ::testing::PrintToString(search) + " start ";
        for (const bool ignoreCase : {false, true}) {
            const std::string how = ignoreCase ? " ignoring case" : "";
            // Starts run from 1 to size + 1. The last leaves nothing for FindText and the whole
            // text for FindTextReverse, whose reference end is then size.
            for (std::size_t from = 0; from <= text.size(); ++from) {
                const int start = static_cast<int>(from) + 1;
                // ASSERT ends the test at the first disagreement, and the message names the text,
                // the search, the start and the case mode.
                ASSERT_EQ(FindText(text, search, start, ignoreCase), ReferenceFind(text, search, from, ignoreCase))
                    << where << start << how;
                ASSERT_EQ(FindTextReverse(text, search, start, ignoreCase),
                          ReferenceFindReverse(text, search, from, ignoreCase))
                    << where << start << how;
            }
            // Replace is checked only for every match from start 1, the one case ReferenceReplace
            // models.
            ASSERT_EQ(ReplaceText(text, search, "#", 1, std::nullopt, ignoreCase),
                      ReferenceReplace(text, search, "#", ignoreCase))
                << where << how;
        }
    }
}

}  // namespace
