#pragma once
// Searching and cutting by matches. Characters are found by one walk from byte 1 of
// the text: a byte of 0x80 or above begins a two-byte character whatever follows it
// (a lone such byte at the end is a character of its own), and a match never starts
// on the second byte of a character.

#include <optional>

#include "text/Text.h"
#include "text/TextArray.h"

// First match at or after start (below 1 counts as 1), or -1. An empty search text
// gives 1 when the part searched is non-empty, else -1.
int FindText(const Text& text, const Text& search, int start = 1, bool ignoreCase = false);

// Last match lying wholly within the first start-1 bytes (the whole text when start
// is omitted), or -1; a start of 1 or less leaves no bytes, so -1. The same rule for
// an empty search text: 1 when those bytes are not empty, else -1.
int FindTextReverse(const Text& text, const Text& search, std::optional<int> start = std::nullopt,
                    bool ignoreCase = false);

// Replaces matches left to right without overlap, from start (below 1 counts as 1),
// up to count of them (all when omitted; none for a count of 0 or less). An empty
// search text replaces nothing.
Text ReplaceText(const Text& text, const Text& search, const Text& replacement = Text(), int start = 1,
                 std::optional<int> count = std::nullopt, bool ignoreCase = false);

// Pieces between delimiters, empty ones kept, except the one after a trailing
// delimiter; the empty text gives none; an empty delimiter gives the whole text.
TextArray SplitText(const Text& text, const Text& delimiter);
