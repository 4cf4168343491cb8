/*
 * Cuts a fuzz input into two option bytes and zero-separated texts, filters a text down to
 * well-formed GBK, and aborts when a property breaks. A fuzz target builds one FuzzInput per run
 * and reads its texts by index through Field. It calls RequireGbkBytesIntact once from
 * LLVMFuzzerInitialize, before any run.
 */
#include "web/fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>

#include "text/TextEdit.h"
#include "web/TextMarkers.h"

namespace {

bool IsLead(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

bool IsTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

}  // namespace

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    if (at < size) {
        flags = data[at++];
    }
    if (at < size) {
        // The second byte is read as signed, so 0x80-0xFF arrive as -128 to -1.
        number = static_cast<std::int8_t>(data[at++]);
    }
    // The first text exists even for an input of two bytes or fewer, so Field(0) is never the
    // shared empty text. A trailing zero byte adds a last, empty text.
    fields_.emplace_back();
    for (; at < size; ++at) {
        if (data[at] == 0) {
            fields_.emplace_back();
        } else {
            fields_.back() += static_cast<char>(data[at]);
        }
    }
}

const Text& FuzzInput::Field(std::size_t index) const
{
    // A static empty text lets an index past the end return a reference that stays valid after the
    // call.
    static const Text empty;
    return index < fields_.size() ? fields_[index] : empty;
}

Text WellFormedGbk(const Text& text)
{
    Text kept;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            kept += text[at];
        } else if (IsLead(byte) && at + 1 < text.size() && IsTrail(static_cast<unsigned char>(text[at + 1]))) {
            kept.append(text, at, 2);
            ++at;
        }
    }
    return kept;
}

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

void RequireGbkBytesIntact()
{
    Require(TrimText("\xA1\xA1" "a\xA1\xA1") == "a", "TrimText removes the full-width space A1 A1");
    Require(ToInt("\xA3\xB1\xA3\xB2") == 12, "ToInt reads full-width digits");
    Require(TextBetween("id=\"x\"", "id=#\xD2\xFD\xBA\xC5", "#\xD2\xFD\xBA\xC5") == "x",
            "TextBetween knows the quote word in GBK");
}
