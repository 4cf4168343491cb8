#pragma once
// Occurrences of a byte pattern, found left to right in time linear in the text and
// the pattern, so that a repetitive pattern cannot make a search quadratic.

#include <cstddef>
#include <vector>

#include "text/Text.h"

class ByteMatcher {
public:
    static constexpr std::size_t npos = Text::npos;

    // pattern must not be empty.
    explicit ByteMatcher(const Text& pattern);

    // Start of the next occurrence lying wholly before `end`, or npos. Successive calls
    // report overlapping occurrences too.
    std::size_t Next(const Text& text, std::size_t end);

    // Forget any partial match and look again from `at`.
    void RestartAt(std::size_t at)
    {
        pos_ = at;
        matched_ = 0;
    }

private:
    const Text& pattern_;
    std::vector<std::size_t> border_;  // border_[i]: longest proper border of pattern_[0..i]
    std::size_t pos_ = 0;
    std::size_t matched_ = 0;
};
