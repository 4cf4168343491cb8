#include "text/ByteMatcher.h"

#include <algorithm>

#include "text/TextEdit.h"

namespace {

// Ignoring case, both cases of a first letter are looked for a block at a time, so
// that neither search runs far past a match of the other.
constexpr std::size_t kBlock = 4096;

bool IsSmallLetter(char byte) { return byte >= 'a' && byte <= 'z'; }

}  // namespace

ByteMatcher::ByteMatcher(const Text& text, std::size_t end, const Text& pattern, bool ignoreCase)
    : text_(text),
      end_(end),
      ignoreCase_(ignoreCase),
      pattern_(ignoreCase ? ToLowerCase(pattern) : pattern),
      border_(pattern_.size(), 0),
      lower_(text),
      first_(text, pattern_[0]),
      firstHasCapital_(ignoreCase && IsSmallLetter(pattern_[0])),
      firstCapital_(text, static_cast<char>(pattern_[0] - 'a' + 'A'))
{
    std::size_t k = 0;
    for (std::size_t i = 1; i < pattern_.size(); ++i) {
        while (k > 0 && pattern_[i] != pattern_[k]) {
            k = border_[k - 1];
        }
        if (pattern_[i] == pattern_[k]) {
            ++k;
        }
        border_[i] = k;
    }
}

std::size_t ByteMatcher::Next()
{
    // Locals in the loop, members only at its end: the compiler keeps locals in registers.
    const std::size_t length = pattern_.size();
    std::size_t pos = pos_;
    std::size_t matched = matched_;
    std::size_t found = npos;
    while (pos < end_) {
        if (matched == 0) {
            pos = NextPossibleStart(pos);
            if (pos == end_) {
                break;
            }
        }
        const char byte = ignoreCase_ ? lower_.At(pos) : text_[pos];
        ++pos;
        while (matched > 0 && pattern_[matched] != byte) {
            matched = border_[matched - 1];
        }
        if (pattern_[matched] == byte) {
            ++matched;
        }
        if (matched == length) {
            matched = border_[length - 1];
            found = pos - length;
            break;
        }
    }
    pos_ = pos;
    matched_ = matched;
    return found;
}

// With nothing pending, skip to the next byte that may begin a match (end_ if none).
std::size_t ByteMatcher::NextPossibleStart(std::size_t at)
{
    if (!firstHasCapital_) {
        return first_.Find(at, end_);
    }
    for (std::size_t from = at; from < end_; from += kBlock) {
        const std::size_t limit = std::min(end_, from + kBlock);
        const std::size_t found = firstCapital_.Find(from, first_.Find(from, limit));
        if (found < limit) {
            return found;
        }
    }
    return end_;
}
