#include "text/TextSearch.h"

#include <algorithm>
#include <cstddef>

#include "text/ByteMatcher.h"
#include "text/CharWalk.h"

namespace {

constexpr std::size_t npos = Text::npos;

// 0-based offset of a 1-based start position; below 1 counts as 1.
std::size_t StartOffset(int start) { return start < 1 ? 0 : static_cast<std::size_t>(start) - 1; }

// Matches that begin on a character, in order, found in one pass: the byte matcher
// and the character walk both only move forward.
class CharMatches {
public:
    CharMatches(const Text& text, const Text& search, std::size_t from, std::size_t end, bool ignoreCase)
        : length_(search.size()), matcher_(text, end, search, ignoreCase), walk_(text)
    {
        matcher_.RestartAt(from);
    }

    // Start of the next match, or npos; it may overlap the one before.
    std::size_t Next()
    {
        for (;;) {
            const std::size_t at = matcher_.Next();
            if (at == npos || walk_.StartAtOrAfter(at) == at) {
                return at;
            }
        }
    }

    // Look for the next match only after the one at `at`.
    void SkipPast(std::size_t at) { matcher_.RestartAt(at + length_); }

private:
    std::size_t length_;
    ByteMatcher matcher_;
    CharWalk walk_;
};

int ToPosition(std::size_t offset) { return offset == npos ? -1 : static_cast<int>(offset) + 1; }

}  // namespace

int FindText(const Text& text, const Text& search, int start, bool ignoreCase)
{
    const std::size_t from = StartOffset(start);
    if (from >= text.size()) {
        return -1;
    }
    if (search.empty()) {
        return 1;
    }
    CharMatches matches(text, search, from, text.size(), ignoreCase);
    return ToPosition(matches.Next());
}

int FindTextReverse(const Text& text, const Text& search, std::optional<int> start, bool ignoreCase)
{
    // A start of 1 or less leaves no bytes before it to search.
    std::size_t end = text.size();
    if (start) {
        if (*start <= 1) {
            return -1;
        }
        end = std::min(end, static_cast<std::size_t>(*start) - 1);
    }
    if (end == 0) {
        return -1;
    }
    if (search.empty()) {
        return 1;
    }
    // Character bounds are only known walking forward, so keep the last forward match.
    CharMatches matches(text, search, 0, end, ignoreCase);
    std::size_t last = npos;
    for (std::size_t at = matches.Next(); at != npos; at = matches.Next()) {
        last = at;
    }
    return ToPosition(last);
}

Text ReplaceText(const Text& text, const Text& search, const Text& replacement, int start,
                 std::optional<int> count, bool ignoreCase)
{
    const std::size_t from = StartOffset(start);
    if (search.empty() || from >= text.size() || (count && *count <= 0)) {
        return text;
    }
    CharMatches matches(text, search, from, text.size(), ignoreCase);
    Text result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (int done = 0; !count || done < *count; ++done) {
        const std::size_t at = matches.Next();
        if (at == npos) {
            break;
        }
        result.append(text, copied, at - copied);
        result += replacement;
        copied = at + search.size();
        matches.SkipPast(at);
    }
    result.append(text, copied, npos);
    return result;
}

TextArray SplitText(const Text& text, const Text& delimiter)
{
    TextArray pieces;
    if (text.empty()) {
        return pieces;
    }
    if (delimiter.empty()) {
        pieces.Append(text);
        return pieces;
    }
    // Counting first spares the array's regrowth, which costs more than a second
    // search once a text has hundreds of thousands of pieces.
    int count = 1;
    CharMatches counted(text, delimiter, 0, text.size(), false);
    for (std::size_t at = counted.Next(); at != npos; at = counted.Next()) {
        ++count;
        counted.SkipPast(at);
    }
    pieces.Reserve(count);

    CharMatches matches(text, delimiter, 0, text.size(), false);
    std::size_t pieceStart = 0;
    for (std::size_t at = matches.Next(); at != npos; at = matches.Next()) {
        pieces.Append(text.substr(pieceStart, at - pieceStart));
        pieceStart = at + delimiter.size();
        matches.SkipPast(at);
    }
    if (pieceStart < text.size()) {
        pieces.Append(text.substr(pieceStart));
    }
    return pieces;
}
