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

// Character starts in increasing order, as the walk from byte 1 finds them; asked
// positions must not go back. A byte below 0x80 always ends a character, so the bounds
// at a position follow from the run of bytes of 0x80 or above just before it; each
// byte is looked at once at most, so one pass over a text costs one walk however many
// positions are asked.
class CharWalk {
public:
    explicit CharWalk(const Text& text) : text_(text) {}

    // The first character start at or after `at` (the text's size past the last one).
    std::size_t StartAtOrAfter(std::size_t at)
    {
        if (at >= text_.size()) {
            return text_.size();
        }
        if (at <= knownStart_) {
            return knownStart_;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
        std::size_t runStart = at;
        while (runStart > knownStart_ && bytes[runStart - 1] >= 0x80) {
            --runStart;
        }
        // runStart begins a character and the bytes up to `at` pair off from there.
        knownStart_ = at + (at - runStart) % 2;
        return knownStart_;
    }

private:
    const Text& text_;
    std::size_t knownStart_ = 0;  // a character start at or after every position asked so far
};
