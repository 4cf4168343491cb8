#pragma once

#include <cstdint>

#include "text/Text.h"

// Remove the ASCII space and the full-width space (A1 A1) at both ends, or everywhere.
// Tabs and line breaks stay.
Text TrimText(const Text& text);
Text RemoveSpaces(const Text& text);

// ASCII A-Z to a-z; double-byte characters are copied unchanged.
Text ToLowerCase(const Text& text);

// Byte-counted pieces: a count of 0 or less, or a start outside the text, gives the
// empty text; a count past the end is cut to the end.
Text TextLeft(const Text& text, int count);
Text TextRight(const Text& text, int count);
Text TextMid(const Text& text, int start, int count);

// Full-width ASCII forms and the full-width space become single-byte first; then
// white space is skipped, an optional sign and decimal digits are read. No digits
// give 0; the value wraps at 32 bits.
std::int32_t ToInt(const Text& text);
