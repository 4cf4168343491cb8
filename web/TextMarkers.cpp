#include "web/TextMarkers.h"

#include "text/TextEdit.h"
#include "text/TextSearch.h"

namespace {

// "#引号" in GBK, spelled out so that a compiler that cannot encode GBK yields it too.
const Text kQuoteWord = "#\xD2\xFD\xBA\xC5";

Text WithQuotes(const Text& marker) { return ReplaceText(marker, kQuoteWord, "\""); }

}  // namespace

Text TextBetween(const Text& text, const Text& startMarker, const Text& endMarker, int startPosition,
                 bool ignoreCase)
{
    const Text start = WithQuotes(startMarker);
    const Text end = WithQuotes(endMarker);
    const int startAt = FindText(text, start, startPosition, ignoreCase);
    if (startAt == -1) {
        return Text();
    }
    // The end marker only counts after the start marker, never overlapping it.
    const int cut = startAt + TextLength(start);
    const int endAt = FindText(text, end, cut, ignoreCase);
    if (endAt == -1) {
        return Text();
    }
    return TextMid(text, cut, endAt - cut);
}

Text HeaderValueAfterColon(const Text& text)
{
    const int colon = FindText(text, ":");
    if (colon == -1) {
        return Text();
    }
    return TrimText(TextRight(text, TextLength(text) - colon));
}
