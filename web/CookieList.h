#pragma once
// Cookie lists: name=value items separated by "; " (on input ";" with or without
// spaces beside it).

#include "text/Text.h"
#include "text/TextArray.h"

// Merges the received cookies into the cookie list: the new items first, then the old
// items whose name no item before them has; items ending in "=deleted" are dropped and
// no item occurs twice. Both variables lose all their spaces; cookies ends up holding
// the merged list, which is also returned.
Text MergeCookies(Text& cookies, Text& newCookies);

// The trimmed part of the item ahead of its first "=", or the whole trimmed item.
Text CookieName(const Text& item);

bool CookieListHasName(const TextArray& items, const Text& name);

// The pieces of text between separators, each only at its first appearance, joined by
// the separator.
Text JoinDistinct(const Text& text, const Text& separator);

// 1-based index of the first item equal to wanted, or -1.
int FindTextInArray(const TextArray& items, const Text& wanted);
