#pragma once
// Where one byte next occurs, by memchr, with the answer kept until a forward search
// passes it: asked again and again, no byte is looked at twice.

#include <cstddef>
#include <cstring>

#include "text/Text.h"

class ByteFinder {
public:
    ByteFinder(const Text& text, char byte) : text_(text), byte_(byte) {}

    // The first `byte` in [at, limit), or limit.
    std::size_t Find(std::size_t at, std::size_t limit)
    {
        if (at < from_ || at > to_) {
            from_ = to_ = at;
            found_ = false;
        }
        if (!found_ && to_ < limit) {
            const void* hit = std::memchr(text_.data() + to_, byte_, limit - to_);
            found_ = hit != nullptr;
            to_ = found_ ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : limit;
        }
        return to_ < limit ? to_ : limit;
    }

private:
    const Text& text_;
    char byte_;
    // No `byte_` in [from_, to_); found_ tells whether there is one at to_.
    std::size_t from_ = Text::npos;
    std::size_t to_ = Text::npos;
    bool found_ = false;
};
