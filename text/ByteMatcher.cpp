#include "text/ByteMatcher.h"

#include <cstring>

ByteMatcher::ByteMatcher(const Text& pattern) : pattern_(pattern), border_(pattern.size(), 0)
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

std::size_t ByteMatcher::Next(const Text& text, std::size_t end)
{
    const std::size_t length = pattern_.size();
    while (pos_ < end) {
        if (matched_ == 0) {
            // Nothing pending: let memchr skip to the next possible first byte.
            const void* hit = std::memchr(text.data() + pos_, pattern_[0], end - pos_);
            if (hit == nullptr) {
                pos_ = end;
                return npos;
            }
            pos_ = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
        }
        const char byte = text[pos_++];
        while (matched_ > 0 && pattern_[matched_] != byte) {
            matched_ = border_[matched_ - 1];
        }
        if (pattern_[matched_] == byte) {
            ++matched_;
        }
        if (matched_ == length) {
            matched_ = border_[length - 1];
            return pos_ - length;
        }
    }
    return npos;
}
