#pragma once
// The bytes ToLowerCase gives, worked out one at a time, so that a search ignoring case
// pays only for the bytes it reads. Only ASCII A-Z fold, and only where they are
// characters of their own: a trail byte keeps its case.

#include <cstddef>

#include "text/CharWalk.h"
#include "text/Text.h"

class LowerCaseBytes {
public:
    explicit LowerCaseBytes(const Text& text) : text_(text), walk_(text) {}

    // Asked positions must not go back.
    char At(std::size_t at)
    {
        const char byte = text_[at];
        // Only a capital needs the walk to tell a character from a trail byte.
        if (byte >= 'A' && byte <= 'Z' && walk_.StartAtOrAfter(at) == at) {
            return static_cast<char>(byte - 'A' + 'a');
        }
        return byte;
    }

private:
    const Text& text_;
    CharWalk walk_;
};
