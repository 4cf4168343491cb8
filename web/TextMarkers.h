#pragma once
// Cutting pieces out of page texts, header blocks and header lines.

#include "text/Text.h"

// The bytes between the first start marker found from startPosition (0 or less: byte 1)
// and the first end marker after it, or the empty text when either is missing. The
// quote word "#引号" in a marker stands for a double quote.
Text TextBetween(const Text& text, const Text& startMarker, const Text& endMarker, int startPosition = 0,
                 bool ignoreCase = false);

// The trimmed text after the first colon of a header line, or the empty text.
Text HeaderValueAfterColon(const Text& text);
