// TextBetween and HeaderValueAfterColon on any bytes: no crash and no sanitizer report.

#include "web/TextMarkers.h"
#include "web/fuzz/FuzzInput.h"

// Runs once before any input, so a helper that lost its GBK literals aborts here instead of
// failing every run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RequireGbkBytesIntact();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const bool ignoreCase = (input.flags & 1) != 0;
    const Text& text = input.Field(0);
    // Bit 0 of the flags picks case-insensitive matching, and the signed second byte is passed
    // through as the fourth argument.
    const Text between = TextBetween(text, input.Field(1), input.Field(2), input.number, ignoreCase);
    Require(between.size() <= text.size(), "TextBetween cuts from the text");
    HeaderValueAfterColon(text);
    return 0;
}
