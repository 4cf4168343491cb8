/*
 * Merges cookie lists held as name=value items. MergeCookies strips spaces, puts the received
 * items first and adds the old items whose name is not yet present. It then drops deleted items
 * and removes exact repeats through JoinDistinct. CookieName, CookieListHasName and
 * FindTextInArray are the lookups it uses.
 */
#include "web/CookieList.h"

#include "text/TextEdit.h"
#include "text/TextSearch.h"

namespace {

const Text kSeparator = "; ";
const Text kDeletedSuffix = "=deleted";

}  // namespace

Text MergeCookies(Text& cookies, Text& newCookies)
{
    cookies = RemoveSpaces(cookies);
    newCookies = RemoveSpaces(newCookies);

    TextArray merged = SplitText(newCookies, ";");
    // A received cookie replaces the old one of its name; of old ones the first wins.
    for (const Text& item : SplitText(cookies, ";")) {
        if (!CookieListHasName(merged, CookieName(item))) {
            merged.Append(item);
        }
    }

    Text joined;
    for (const Text& item : merged) {
        // An item whose value is "deleted", such as "sid=deleted", is left out even when it has
        // just been received.
        if (TextRight(item, TextLength(kDeletedSuffix)) != kDeletedSuffix) {
            joined += item + kSeparator;
        }
    }
    // With every space gone, "; " can only be a separator, so the pieces are the items.
    cookies = JoinDistinct(TextLeft(joined, TextLength(joined) - TextLength(kSeparator)), kSeparator);
    return cookies;
}

Text CookieName(const Text& item)
{
    const int equals = FindText(item, "=");
    // The code takes equals - 1 characters, so for "a=1", where equals is 2, the name is "a".
    return TrimText(equals == -1 ? item : TextLeft(item, equals - 1));
}

bool CookieListHasName(const TextArray& items, const Text& name)
{
    for (const Text& item : items) {
        if (CookieName(item) == name) {
            return true;
        }
    }
    return false;
}

Text JoinDistinct(const Text& text, const Text& separator)
{
    TextArray taken;
    Text joined;
    for (const Text& piece : SplitText(text, separator)) {
        if (FindTextInArray(taken, piece) == -1) {
            taken.Append(piece);
            joined += piece + separator;
        }
    }
    return TextLeft(joined, TextLength(joined) - TextLength(separator));
}

int FindTextInArray(const TextArray& items, const Text& wanted)
{
    // Positions run from 1 to Count, matching the numbering Item uses.
    for (int index = 1; index <= items.Count(); ++index) {
        if (items.Item(index) == wanted) {
            return index;
        }
    }
    return -1;
}
