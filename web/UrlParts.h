#pragma once
// Taking a URL apart into the host to connect to, its port and the object to request.

#include <optional>

#include "text/Text.h"

// The host of the URL in lower case. Without suffixLabels the host lies between the
// scheme ("http://" assumed when the URL holds none) and the next "/", and
// stripSubdomains keeps its last two labels. Given suffixLabels k (even 0; below 0
// counts as 0), stripSubdomains keeps the last k + 1 labels, and otherwise a host of
// more than k + 2 labels is cut to its last k + 2. The port goes last, unless keepPort.
Text UrlHost(const Text& url, bool stripSubdomains = false, bool keepPort = false,
             std::optional<int> suffixLabels = std::nullopt);

// True when the URL's first five bytes, lower-cased, are "https" (so "HTTPS://" too).
bool IsHttpsUrl(const Text& url);

// The explicit port (digits after the host's last ":", 0 without any), else 443 for
// an "https" URL, else 80.
int UrlPort(const Text& url);

// The URL from the first "/" after its host, query and fragment included, or "/".
Text UrlPath(const Text& url);
