// MergeCookies and JoinDistinct on any bytes: no crash and no sanitizer report. On
// well-formed GBK (where ';', ' ' and '=' are never trail bytes) the merged list has
// spaces only in its "; " separators, no deleted item and no item twice.

#include <set>

#include "text/CharWalk.h"
#include "web/CookieList.h"
#include "web/fuzz/FuzzInput.h"

namespace {

// Walks whole characters with CharLengthAt, so an A1 A1 pair matches only as one two-byte
// character and never across the trail byte of one character and the lead byte of the next.
bool HasFullWidthSpace(const Text& text)
{
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        length = CharLengthAt(text, at);
        if (length == 2 && text[at] == '\xA1' && text[at + 1] == '\xA1') {
            return true;
        }
    }
    return false;
}

// Splits on "; " and checks each item: no ';' or ' ' inside it, no ending of "=deleted", and no
// repeat. For "a=1; b=2" the items are "a=1" and "b=2". An empty list has no items, so only the
// full-width check applies to it.
void RequireMergedList(const Text& merged)
{
    Require(!HasFullWidthSpace(merged), "no full-width space in the merged list");
    if (merged.empty()) {
        return;
    }
    std::set<Text> seen;
    std::size_t itemStart = 0;
    for (;;) {
        const std::size_t separator = merged.find("; ", itemStart);
        // When separator is npos, the length npos - itemStart reaches past the end, so substr
        // takes the rest of the list as the last item.
        const Text item = merged.substr(itemStart, separator - itemStart);
        Require(item.find_first_of("; ") == Text::npos, "spaces only in the separators");
        Require(item.size() < 8 || item.compare(item.size() - 8, 8, "=deleted") != 0, "no deleted item");
        Require(seen.insert(item).second, "no item twice");
        if (separator == Text::npos) {
            return;
        }
        itemStart = separator + 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RequireGbkBytesIntact();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    Text cookies = input.Field(0);
    Text received = input.Field(1);
    // The first round feeds the raw bytes and only has to survive. The second round makes the
    // texts well-formed GBK first, because the properties below hold only there.
    MergeCookies(cookies, received);
    JoinDistinct(input.Field(0), input.Field(2));

    cookies = WellFormedGbk(input.Field(0));
    received = WellFormedGbk(input.Field(1));
    const Text merged = MergeCookies(cookies, received);
    Require(merged == cookies, "the merged list is returned and left in the cookie list");
    Require(received.find(' ') == Text::npos && !HasFullWidthSpace(received), "the received list loses its spaces");
    RequireMergedList(merged);
    return 0;
}
