#include "web/UrlParts.h"

#include <algorithm>
#include <cstdint>

#include "text/TextEdit.h"
#include "text/TextSearch.h"
#include "web/TextMarkers.h"

namespace {

const Text kHttp = "http://";
const Text kHttps = "https://";

Text PlainHost(Text url, bool stripSubdomains)
{
    if (TextRight(url, 1) != "/") {
        url += "/";
    }
    Text host;
    if (TextLeft(url, TextLength(kHttps)) == kHttps) {
        host = TextBetween(url, kHttps, "/");
    } else {
        // A URL naming "http://" anywhere (say in its query) is not given a scheme.
        if (FindText(url, kHttp) == -1) {
            url = kHttp + url;
        }
        host = TextBetween(url, kHttp, "/");
    }
    if (stripSubdomains) {
        const TextArray labels = SplitText(host, ".");
        const int count = labels.Count();
        if (count >= 2) {
            host = labels.Item(count - 1) + "." + labels.Item(count);
        }
    }
    return host;
}

// Position of the n-th dot from the right, not counting a dot in the last byte, or -1.
// n is wide so that a huge label count cannot overflow; the walk ends at the first dot.
int DotFromRight(const Text& host, std::int64_t n)
{
    int at = TextLength(host);
    for (std::int64_t step = 0; step < n; ++step) {
        at = FindTextReverse(host, ".", at);
        if (at == -1) {
            return -1;
        }
    }
    return at;
}

Text CountedHost(Text url, bool stripSubdomains, int suffixLabels)
{
    url = ReplaceText(ReplaceText(url, kHttp), kHttps);
    const int slash = FindText(url, "/");
    if (slash != -1) {
        url = TextLeft(url, slash - 1);
    }
    const std::int64_t labels = std::int64_t{std::max(suffixLabels, 0)} + (stripSubdomains ? 1 : 2);
    const int dot = DotFromRight(url, labels);
    return dot == -1 ? url : TextRight(url, TextLength(url) - dot);
}

}  // namespace

Text UrlHost(const Text& url, bool stripSubdomains, bool keepPort, std::optional<int> suffixLabels)
{
    const Text lower = ToLowerCase(url);
    // Both rules cut labels while the port is still attached.
    const Text host = suffixLabels ? CountedHost(lower, stripSubdomains, *suffixLabels)
                                   : PlainHost(lower, stripSubdomains);
    const int colon = keepPort ? -1 : FindText(host, ":");
    return colon == -1 ? host : TextLeft(host, colon - 1);
}

bool IsHttpsUrl(const Text& url) { return ToLowerCase(TextLeft(url, 5)) == "https"; }

int UrlPort(const Text& url)
{
    const Text host = UrlHost(url, false, true);
    const int colon = FindTextReverse(host, ":");
    if (colon != -1) {
        return ToInt(TextRight(host, TextLength(host) - colon));
    }
    return IsHttpsUrl(url) ? 443 : 80;
}

Text UrlPath(const Text& url)
{
    const Text host = UrlHost(url);
    // The host is lower case; the URL keeps its own, and so does the path cut from it.
    const int hostAt = FindText(url, host, 1, true);
    const int slash = FindText(url, "/", hostAt);
    return slash == -1 ? Text("/") : TextRight(url, TextLength(url) - slash + 1);
}
