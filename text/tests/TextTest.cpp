/*
 * Checks that lengths count bytes, a zero byte inside included, that BlankText gives that many
 * spaces and nothing for 0 or less, and that ToBytes adds no terminator while ToText stops at the
 * first zero byte.
 */
#include <gtest/gtest.h>

#include "text/Text.h"

namespace {

TEST(Text, LengthsCountBytes)
{
    EXPECT_EQ(TextLength(""), 0);
    EXPECT_EQ(TextLength("a\xC4\xE3"), 3);
    EXPECT_EQ(TextLength(Text("a\0b", 3)), 3);
    EXPECT_EQ(BytesLength(ByteSet{}), 0);
    EXPECT_EQ(BytesLength(ByteSet{1, 0, 2}), 3);
}

TEST(Text, BlankText)
{
    EXPECT_EQ(BlankText(3), "   ");
    EXPECT_EQ(BlankText(0), "");
    EXPECT_EQ(BlankText(-2), "");
}

TEST(Text, ToBytesHasNoTerminator)
{
    EXPECT_EQ(ToBytes(""), ByteSet{});
    EXPECT_EQ(ToBytes("a\xC4"), (ByteSet{'a', 0xC4}));
}

TEST(Text, ToTextStopsAtFirstZeroByte)
{
    EXPECT_EQ(ToText(ByteSet{}), "");
    EXPECT_EQ(ToText(ByteSet{'a', 0xC4, 0xE3}), "a\xC4\xE3");
    EXPECT_EQ(ToText(ByteSet{'a', 0, 'b', 0}), "a");
    EXPECT_EQ(ToText(ByteSet{0, 'b'}), "");
}

}  // namespace
