/*
 * Turns the caller's method, headers, proxy and cookie choice into what the request is opened and
 * sent with; each function depends only on its arguments.
 */
#include "web/RequestSetup.h"

#include "text/TextEdit.h"
#include "text/TextSearch.h"
#include "web/TextMarkers.h"

namespace {

const Text kDefaultAgent = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";

bool Holds(const Text& text, const Text& name) { return FindText(text, name) != -1; }

}  // namespace

Text RequestVerb(int method)
{
    switch (method) {
    case 1:
        return "POST";
    case 2:
        return "HEAD";
    default:
        return "GET";
    }
}

Text RequestAgent(const Text& headers)
{
    // The search ignores letter case, while TextBetween below cuts case-sensitively, so
    // "user-agent: X" passes this test but gets an empty cut.
    if (FindText(headers, "User-Agent:", 1, true) == -1) {
        return kDefaultAgent;
    }
    const Text agent = TrimText(TextBetween(headers, "User-Agent:", "\r\n"));
    if (!agent.empty()) {
        return agent;
    }
    // Another letter case, no line break after it or a blank value: the text after the
    // first colon, later lines included.
    return HeaderValueAfterColon(headers);
}

Text ProxyList(const Text& proxy, bool https) { return https ? proxy : "http=" + proxy; }

std::uint32_t RequestFlags(bool cookiesSupplied, bool noRedirect, bool https)
{
    // Every request reloads and asks for a file; for example, an HTTPS call with cookies gives
    // 0x80000000 | 0x10 | 0x80000 | 0x800000 = 0x80880010.
    std::uint32_t flags = kFlagReload | kFlagNeedFile;
    if (cookiesSupplied) {
        flags |= kFlagNoCookies;
    }
    if (noRedirect) {
        flags |= kFlagNoAutoRedirect;
    }
    flags |= https ? kFlagSecure : kFlagIgnoreRedirectToHttps;
    return flags;
}

Text CompleteRequestHeaders(const Text& headers, const Text& url, const Text& cookies)
{
    Text completed = headers;
    // An empty header text starts with the Accept line itself, so the completed text never begins
    // with a bare CR LF.
    if (completed.empty()) {
        completed = "Accept: */*";
    } else if (!Holds(completed, "Accept:")) {
        completed += "\r\nAccept: */*";
    }
    if (!Holds(completed, "Referer:")) {
        completed += "\r\nReferer: " + url;
    }
    if (!Holds(completed, "Accept-Language:")) {
        completed += "\r\nAccept-Language: zh-cn";
    }
    if (!Holds(completed, "Content-Type:")) {
        completed += "\r\nContent-Type: application/x-www-form-urlencoded";
    }
    // The Cookie line is added even when the caller's headers already hold one.
    if (!cookies.empty()) {
        completed += "\r\nCookie: " + cookies;
    }
    return completed;
}
