/*
 * Trimming, space removal and integer parsing step through a GBK text one character at a time from
 * byte 0 with CharLengthAt, so a trail byte is never taken for a space, sign or digit. ToLowerCase
 * folds each byte in turn through LowerCaseBytes. The piece functions count plain bytes and clamp
 * their arguments.
 */
#include "text/TextEdit.h"

#include <algorithm>
#include <cstddef>

#include "text/CharWalk.h"
#include "text/LowerCaseBytes.h"

namespace {

bool IsFullWidthSpace(const Text& text, std::size_t at, std::size_t length)
{
    // The length check keeps both A1 bytes inside one character rather than across two.
    return length == 2 && text[at] == '\xA1' && text[at + 1] == '\xA1';
}

bool IsSpaceChar(const Text& text, std::size_t at, std::size_t length)
{
    return (length == 1 && text[at] == ' ') || IsFullWidthSpace(text, at, length);
}

// C's isspace set in the "C" locale, without the locale lookup.
bool IsCSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// Full-width printable ASCII (A3 A1..A3 FE) and the full-width space to single bytes.
Text NarrowFullWidth(const Text& text)
{
    Text narrow;
    narrow.reserve(text.size());
    // length is set inside the body before the increment uses it; the first pass adds 0.
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = CharLengthAt(text, at);
        const unsigned char trail = length == 2 ? static_cast<unsigned char>(text[at + 1]) : 0;
        // Full-width ASCII maps by dropping 0x80 from the trail byte, so A3 B1 becomes 0x31, the
        // digit 1.
        if (length == 2 && text[at] == '\xA3' && trail >= 0xA1 && trail <= 0xFE) {
            narrow += static_cast<char>(trail - 0x80);
        } else if (IsFullWidthSpace(text, at, length)) {
            narrow += ' ';
        } else {
            narrow.append(text, at, length);
        }
    }
    return narrow;
}

}  // namespace

Text TrimText(const Text& text)
{
    // Trailing spaces are only known as characters walking from the front.
    std::size_t first = text.size();
    // With no character other than a space, first stays at the size and last at 0, so the result
    // is empty; for "  ab " first is 2 and last is 4, which gives "ab".
    std::size_t last = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = CharLengthAt(text, at);
        if (!IsSpaceChar(text, at, length)) {
            first = std::min(first, at);
            last = at + length;
        }
    }
    return first < last ? text.substr(first, last - first) : Text();
}

Text RemoveSpaces(const Text& text)
{
    Text kept;
    kept.reserve(text.size());
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = CharLengthAt(text, at);
        if (!IsSpaceChar(text, at, length)) {
            kept.append(text, at, length);
        }
    }
    return kept;
}

Text ToLowerCase(const Text& text)
{
    LowerCaseBytes bytes(text);
    // The result is sized in advance and filled in increasing order, the only order LowerCaseBytes
    // accepts.
    Text lower(text.size(), '\0');
    for (std::size_t at = 0; at < text.size(); ++at) {
        lower[at] = bytes.At(at);
    }
    return lower;
}

Text TextLeft(const Text& text, int count) { return count > 0 ? text.substr(0, static_cast<std::size_t>(count)) : Text(); }

Text TextRight(const Text& text, int count)
{
    if (count <= 0) {
        return Text();
    }
    // A count past the text's size gives the whole text.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(count));
    return text.substr(text.size() - length);
}

Text TextMid(const Text& text, int start, int count)
{
    // The start must lie in 1..size; substr itself cuts a count that runs past the end.
    if (start < 1 || static_cast<std::size_t>(start) > text.size() || count <= 0) {
        return Text();
    }
    return text.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count));
}

std::int32_t ToInt(const Text& text)
{
    // Narrowing first lets full-width digits, signs and spaces parse like ASCII.
    const Text narrow = NarrowFullWidth(text);
    std::size_t at = 0;
    while (at < narrow.size() && IsCSpace(narrow[at])) {
        ++at;
    }
    bool negative = false;
    if (at < narrow.size() && (narrow[at] == '+' || narrow[at] == '-')) {
        negative = narrow[at] == '-';
        ++at;
    }
    // Unsigned arithmetic wraps at 32 bits by definition; signed overflow would not.
    std::uint32_t value = 0;
    // Reading stops at the first non-digit, so "12a" gives 12 and "a12" gives 0.
    for (; at < narrow.size() && narrow[at] >= '0' && narrow[at] <= '9'; ++at) {
        value = value * 10u + static_cast<std::uint32_t>(narrow[at] - '0');
    }
    if (negative) {
        // Negating in unsigned arithmetic makes "-2147483648" come out as INT32_MIN, and
        // "4294967296" wraps to 0.
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}
