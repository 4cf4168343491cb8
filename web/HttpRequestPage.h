#pragma once
// One synchronous HTTP or HTTPS request through WinINet.

#include "text/Text.h"

// Requests url with method 0 GET, 1 POST or 2 HEAD (any other value is a GET) and
// returns the whole response body, empty when nothing could be read.
//
// The pointer arguments are the caller's variables, each of which may be left out:
// - cookies: supplying it, even empty, keeps the platform's cookie store out of the
//   request and merges the received cookies into it afterwards; a non-empty list is
//   sent as a Cookie line.
// - receivedCookies: the name=value of each Set-Cookie line, joined by "; " (without
//   spaces when cookies was supplied).
// - headers: request header lines separated by CR LF; completed with the default lines
//   it lacks, and left holding the text that was sent.
// - rawHeaders: the response's status and header lines, or 5000 spaces when they could
//   not be fetched.
// - postBytes: the body for POST and HEAD; when empty it is filled from postText first.
// proxy: a proxy server to go through; empty for a direct connection.
//
// When a handle cannot be opened, the empty body is returned and no variable is touched.
ByteSet HttpRequestPage(const Text& url, int method = 0, const Text& postText = Text(), Text* cookies = nullptr,
                        Text* receivedCookies = nullptr, Text* headers = nullptr, Text* rawHeaders = nullptr,
                        bool noRedirect = false, ByteSet* postBytes = nullptr, const Text& proxy = Text());
