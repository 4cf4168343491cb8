#pragma once
// Reading the response's raw header block and the cookies that it sets.

#include "text/Text.h"

// Size of the buffer the raw header block is fetched into, its terminating zero byte
// included, so at most one byte less of header text.
constexpr int kRawHeaderBufferSize = 5000;

// The raw-header text from the fetch buffer: the bytes up to the zero byte the platform
// wrote after the block, or, when the fetch failed, the buffer's untouched 5000 spaces.
// Every "Set-Cookie" in any letter case is written "Set-Cookie".
Text RawHeaderText(const Text& buffer, bool fetched);

// One item for each line of the raw headers that holds "Set-Cookie": the trimmed value
// between "Set-Cookie:" and the first ";" after it, or the whole trimmed line without
// its "Set-Cookie:" when it holds no ";". Items, empty ones too, are joined by "; ".
Text ReceivedCookies(const Text& rawHeaders);
