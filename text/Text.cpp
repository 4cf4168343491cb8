/*
 * Texts and byte sets are sized as int, blank texts are built, and each is converted to the other.
 * ToText stops at the first zero byte, so {'a', 0, 'b'} gives "a".
 */
#include "text/Text.h"

#include <algorithm>

int TextLength(const Text& text) { return static_cast<int>(text.size()); }

int BytesLength(const ByteSet& bytes) { return static_cast<int>(bytes.size()); }

Text BlankText(int count) { return count > 0 ? Text(static_cast<std::size_t>(count), ' ') : Text(); }

ByteSet ToBytes(const Text& text) { return ByteSet(text.begin(), text.end()); }

Text ToText(const ByteSet& bytes)
{
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return Text(bytes.begin(), end);
}
