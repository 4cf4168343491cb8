#pragma once
// The machine's external IPv4 address, as a public IP-echo site shows it.

#include "text/Text.h"

// The echo site, without a path, so the request asks for its start page "/": that page
// names, in an iframe, the page that shows the caller's address and where it comes from.
inline const Text kEchoPageAddress = "http://www.ip138.com";

// The external address read from the echo pages, or the empty text. location, when
// given, is replaced on every call by the location text (or the empty text). Blocks
// until both page requests have ended; keeps and caches nothing.
Text LookupExternalAddress(Text* location = nullptr);

// The same lookup starting from another echo page, so it can be pointed at a local server.
Text LookupExternalAddressAt(const Text& echoPage, Text* location);
