#pragma once
// What the web fuzz targets share: cutting one input into options and texts, making
// a text well-formed GBK, and stopping loudly when a property does not hold.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/Text.h"

// Two option bytes (missing ones read as 0), then texts separated by zero bytes: a
// zero byte ends a text, so no text holds one.
struct FuzzInput {
    FuzzInput(const std::uint8_t* data, std::size_t size);

    std::uint8_t flags = 0;
    std::int8_t number = 0;
    // The text at index (from 0); the empty text past the last one.
    const Text& Field(std::size_t index) const;

private:
    std::vector<Text> fields_;
};

// The text without the bytes that break GBK: a lead byte 0x81-0xFE keeps only a trail
// byte 0x40-0xFE other than 0x7F after it, and 0x80, 0xFF and lone leads go.
Text WellFormedGbk(const Text& text);

// Aborts with the message when the property does not hold, which libFuzzer reports.
void Require(bool holds, const char* what);

// The fuzz build cannot encode GBK literals; stop at once if a text helper relied on one.
void RequireGbkBytesIntact();
