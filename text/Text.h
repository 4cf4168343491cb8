#pragma once
// Texts are bytes in the ANSI code page (GBK); the empty text also stands for an absent one.
// Positions count bytes from 1.

#include <cstdint>
#include <string>
#include <vector>

using Text = std::string;
using ByteSet = std::vector<std::uint8_t>;

int TextLength(const Text& text);
int BytesLength(const ByteSet& bytes);

// A text of count ASCII spaces (none for a count of 0 or less).
Text BlankText(int count);

// The bytes of a text, without a terminator.
ByteSet ToBytes(const Text& text);

// The text of the bytes up to the first zero byte.
Text ToText(const ByteSet& bytes);
