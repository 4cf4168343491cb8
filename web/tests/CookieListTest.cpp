/*
 * Table tests for the cookie list helpers. Each MergeCase gives both lists before the call and
 * after it. The name, lookup, join and find tests each pin one helper's result on edge inputs such
 * as empty items, duplicates, case differences and a full-width space.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "web/CookieList.h"

namespace {

// Builds a TextArray from a brace list, in order, for the lookup tests.
TextArray Items(std::initializer_list<Text> texts)
{
    TextArray items;
    for (const Text& text : texts) {
        items.Append(text);
    }
    return items;
}

// merged is expected both as the return value and as the cookie list afterwards. newAfterwards is
// the received list after the call, which loses its spaces: "b=3; c=4" becomes "b=3;c=4".
struct MergeCase {
    Text cookies;
    Text newCookies;
    Text merged;
    Text newAfterwards;
};

TEST(MergeCookies, Table)
{
    // Reading the rows: new items come first, then each old item whose name is not among them. A
    // later old item with a repeated name is dropped, and an item repeated whole appears once.
    // Names compare with case. Items ending in "=deleted" in lower case go, while a bare "deleted"
    // stays.
    const MergeCase cases[] = {
        {"a=1; b=2", "b=3; c=4", "b=3; c=4; a=1", "b=3;c=4"},
        {"a=1; b=2", "", "a=1; b=2", ""},
        {"", "x=1", "x=1", "x=1"},
        {"", "", "", ""},
        {"a=1", "a=1", "a=1", "a=1"},
        {"a=1; b=2", "a=deleted", "b=2", "a=deleted"},
        {"a=1", "a=deleted", "", "a=deleted"},
        {"x=deleted; y=1", "", "y=1", ""},
        {"a=DELETED; b=undeleted; c=b=deleted", "", "a=DELETED; b=undeleted", ""},
        {"deleted", "", "deleted", ""},
        {"a=1; a=2", "", "a=1", ""},
        {"", "a=1; a=2", "a=1; a=2", "a=1;a=2"},
        {"", "a=1; a=1", "a=1", "a=1;a=1"},
        {"A=1", "a=2", "a=2; A=1", "a=2"},
        {"flag; a=1", "flag=2", "flag=2; a=1", "flag=2"},
        {"a=x y", "", "a=xy", ""},
        {"a=1; b=2;", "", "a=1; b=2", ""},
        {"a=1;;b=2", "", "a=1; ; b=2", ""},
        {";a=1", "", "; a=1", ""},
        {"a=中　文", "b = 1", "b=1; a=中文", "b=1"},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "cookies \"" << c.cookies << "\", new \"" << c.newCookies << "\"");
        Text cookies = c.cookies;
        Text newCookies = c.newCookies;
        const Text returned = MergeCookies(cookies, newCookies);
        EXPECT_EQ(returned, c.merged);
        EXPECT_EQ(cookies, c.merged);
        EXPECT_EQ(newCookies, c.newAfterwards);
    }
}

struct NameCase {
    const char* label;
    Text item;
    Text expected;
};

// The rows show that the name is everything before the first "=", or the whole item when there is
// none, with spaces trimmed but tabs kept.
TEST(CookieName, Table)
{
    const NameCase cases[] = {
        {"plain", "a=1", "a"},
        {"value holds =", "a=b=c", "a"},
        {"begins with =", "=x", ""},
        {"empty item", "", ""},
        {"no =", "flag", "flag"},
        {"spaces trimmed", " a =1", "a"},
        {"tab kept", "\ta=1", "\ta"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CookieName(c.item), c.expected);
    }
}

// Names match exactly and with case. An empty array holds no name, not even the empty one.
TEST(CookieListHasName, Table)
{
    const TextArray ab = Items({"a=1", "b=2"});
    EXPECT_TRUE(CookieListHasName(ab, "b"));
    EXPECT_FALSE(CookieListHasName(ab, "B"));
    EXPECT_FALSE(CookieListHasName(ab, "1"));
    EXPECT_TRUE(CookieListHasName(Items({"=x"}), ""));
    // The name given is compared untrimmed.
    EXPECT_FALSE(CookieListHasName(Items({" a=1"}), " a"));
    EXPECT_FALSE(CookieListHasName(TextArray(), ""));
    EXPECT_FALSE(CookieListHasName(TextArray(), "a"));
}

struct JoinCase {
    Text text;
    Text separator;
    Text expected;
};

TEST(JoinDistinct, Table)
{
    // The rows show that repeated pieces and a trailing empty piece go, while a leading empty
    // piece and the first empty piece stay. An empty separator returns the text unchanged.
    const JoinCase cases[] = {
        {"a,b,a", ",", "a,b"},
        {"a,b,", ",", "a,b"},
        {"a,,b,,a", ",", "a,,b"},
        {",a", ",", ",a"},
        {"a,A", ",", "a,A"},
        {"", ",", ""},
        {"a; b; a", "; ", "a; b"},
        {"a,b,a", "", "a,b,a"},
        {"", "", ""},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" by \"" << c.separator << "\"");
        EXPECT_EQ(JoinDistinct(c.text, c.separator), c.expected);
    }
}

// Positions count from 1, the first match wins, and -1 means absent, even in an empty array.
TEST(FindTextInArray, Table)
{
    const TextArray aba = Items({"a", "b", "a"});
    EXPECT_EQ(FindTextInArray(aba, "a"), 1);
    EXPECT_EQ(FindTextInArray(aba, "b"), 2);
    EXPECT_EQ(FindTextInArray(aba, "c"), -1);
    EXPECT_EQ(FindTextInArray(Items({"x", ""}), ""), 2);
    EXPECT_EQ(FindTextInArray(Items({"A"}), "a"), -1);
    EXPECT_EQ(FindTextInArray(TextArray(), ""), -1);
}

}  // namespace
