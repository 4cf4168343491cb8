/*
 * Turns the fetched header buffer into text and collects the cookies its Set-Cookie lines carry,
 * as a "; "-joined list for HttpRequestPage.
 */
#include "web/ResponseHeaders.h"

#include "text/TextEdit.h"
#include "text/TextSearch.h"
#include "web/TextMarkers.h"

Text RawHeaderText(const Text& buffer, bool fetched)
{
    Text text = fetched ? buffer.substr(0, buffer.find('\0')) : BlankText(kRawHeaderBufferSize);
    // Writing the name in one case lets ReceivedCookies find it with a case-sensitive search.
    return ReplaceText(text, "Set-Cookie", "Set-Cookie", 1, std::nullopt, true);
}

Text ReceivedCookies(const Text& rawHeaders)
{
    Text received;
    for (const Text& line : SplitText(rawHeaders, "\r\n")) {
        if (FindText(line, "Set-Cookie") == -1) {
            continue;
        }
        const Text item = FindText(line, ";") == -1
                              ? TrimText(ReplaceText(line, "Set-Cookie:", Text(), 1, std::nullopt, true))
                              : TrimText(TextBetween(line, "Set-Cookie:", ";"));
        received += item + "; ";
    }
    // Cuts off the trailing "; " left by the last item.
    return TextLeft(received, TextLength(received) - 2);
}
