// UrlHost, UrlPort and UrlPath on any bytes: no crash and no sanitizer report; on
// well-formed GBK the path begins with "/".

#include <climits>
#include <optional>

#include "web/UrlParts.h"
#include "web/fuzz/FuzzInput.h"

namespace {

// The extremes of the label count, so that counting past them shows.
std::optional<int> SuffixLabels(const FuzzInput& input)
{
    if ((input.flags & 4) == 0) {
        return std::nullopt;
    }
    if (input.number == INT8_MAX) {
        return INT_MAX;
    }
    if (input.number == INT8_MIN) {
        return INT_MIN;
    }
    return input.number;
}

// The path of the URL, after the host and the port.
Text TakeApart(const Text& url, const FuzzInput& input)
{
    UrlHost(url, (input.flags & 1) != 0, (input.flags & 2) != 0, SuffixLabels(input));
    UrlPort(url);
    return UrlPath(url);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RequireGbkBytesIntact();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const Text& url = input.Field(0);
    TakeApart(url, input);
    const Text path = TakeApart(WellFormedGbk(url), input);
    Require(!path.empty() && path[0] == '/', "UrlPath begins with /");
    return 0;
}
