#pragma once
// Occurrences of a byte pattern, found left to right in time linear in the text and
// the pattern, so that a repetitive pattern cannot make a search quadratic. Ignoring
// case, the text is matched as ToLowerCase gives it, folded as it is read.

#include <cstddef>
#include <vector>

#include "text/ByteFinder.h"
#include "text/LowerCaseBytes.h"
#include "text/Text.h"

class ByteMatcher {
public:
    static constexpr std::size_t npos = Text::npos;

    // pattern must not be empty; only bytes before `end` are read.
    ByteMatcher(const Text& text, std::size_t end, const Text& pattern, bool ignoreCase);

    // Start of the next occurrence, or npos. Successive calls report overlapping
    // occurrences too.
    std::size_t Next();

    // Forget any partial match and look again from `at`, which must not lie before
    // the bytes already read.
    void RestartAt(std::size_t at)
    {
        pos_ = at;
        matched_ = 0;
    }

private:
    std::size_t NextPossibleStart(std::size_t at);

    const Text& text_;
    std::size_t end_;
    bool ignoreCase_;
    Text pattern_;  // folded when ignoring case
    std::vector<std::size_t> border_;  // border_[i]: longest proper border of pattern_[0..i]
    LowerCaseBytes lower_;
    ByteFinder first_;  // pattern_[0]
    bool firstHasCapital_;  // ignoring case, a first letter also begins a match as a capital
    ByteFinder firstCapital_;  // that capital; looked for only when firstHasCapital_
    std::size_t pos_ = 0;
    std::size_t matched_ = 0;
};
