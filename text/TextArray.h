/*
 * A vector of texts with 1-based Item access, so Item(1) is the first text. Reserve lets a caller
 * that knows the count append without regrowth.
 */
#pragma once

#include "text/Text.h"

// A list of texts indexed from 1.
class TextArray {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // index runs from 1 to Count().
    const Text& Item(int index) const { return items_[static_cast<std::size_t>(index - 1)]; }
    void Append(Text item) { items_.push_back(std::move(item)); }
    void Reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }

    std::vector<Text>::const_iterator begin() const { return items_.begin(); }
    std::vector<Text>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Text> items_;
};
