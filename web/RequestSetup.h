#pragma once
// What an HTTP page request is opened and sent with, worked out from the caller's
// arguments before any platform call.

#include <cstdint>

#include "text/Text.h"

// 0 "GET", 1 "POST", 2 "HEAD"; any other method is a GET.
Text RequestVerb(int method);

// The user agent named in the caller's header text: the trimmed value up to the CR LF
// after "User-Agent:", falling back to the text after the first colon of the whole
// header text; the default agent when no "User-Agent:" appears in any letter case.
Text RequestAgent(const Text& headers);

// The proxy list for a proxy server: the server alone for HTTPS, "http=" and the
// server for HTTP, so an HTTP request goes through it.
Text ProxyList(const Text& proxy, bool https);

// Request flags, by the platform's values.
constexpr std::uint32_t kFlagReload = 0x80000000u;
constexpr std::uint32_t kFlagNeedFile = 0x10u;
constexpr std::uint32_t kFlagNoCookies = 0x80000u;
constexpr std::uint32_t kFlagNoAutoRedirect = 0x200000u;
constexpr std::uint32_t kFlagSecure = 0x800000u;
constexpr std::uint32_t kFlagIgnoreRedirectToHttps = 0x4000u;

// A caller that supplies its own cookie variable keeps the platform's cookie store out
// of the request in both directions.
std::uint32_t RequestFlags(bool cookiesSupplied, bool noRedirect, bool https);

// The caller's header text with the default lines it lacks appended, each after a CR LF
// (the first one without, when the text is empty). The presence tests count letter case;
// a non-empty cookie list is always appended as a further Cookie line.
Text CompleteRequestHeaders(const Text& headers, const Text& url, const Text& cookies);
