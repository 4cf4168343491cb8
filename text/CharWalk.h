#pragma once
// The one character walk every text helper shares. Characters are found from byte 1
// of the text, never from a start position: a byte of 0x80 or above begins a two-byte
// character whatever follows it, and a lone such byte at the end is a character of
// its own. Walking from anywhere else could mistake a trail byte (0x40-0xFE in GBK,
// so often '\\', 'A' or '|') for a character.

#include <cstddef>

#include "text/Text.h"

inline bool IsLeadByte(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

// Byte length of the character that starts at `at` (0-based, inside the text).
inline std::size_t CharLengthAt(const Text& text, std::size_t at)
{
    return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// Character starts in increasing order; asked positions must not go back, so one
// pass over a text costs one walk however many positions are asked.
class CharWalk {
public:
    explicit CharWalk(const Text& text) : text_(text) {}

    // The first character start at or after `at` (the text's size past the last one).
    std::size_t StartAtOrAfter(std::size_t at)
    {
        while (next_ < at) {
            next_ += CharLengthAt(text_, next_);
        }
        return next_;
    }

private:
    const Text& text_;
    std::size_t next_ = 0;
};
