#include "web/ExternalAddress.h"

#include "web/HttpRequestPage.h"
#include "web/TextMarkers.h"

namespace {

// The markers the echo pages carry; "#引号" stands for a double quote. The framed page
// is GBK: a page in another encoding matches neither of its two markers.
const Text kFrameStart = "<iframe src=#引号";
const Text kFrameEnd = "#引号 rel=#引号nofollow";
const Text kLocationStart = "来自：";
const Text kLocationEnd = "</center>";
const Text kAddressStart = "您的IP是：[";
const Text kAddressEnd = "]";

// A plain GET; the body only, everything else the request hands back is dropped.
Text PageText(const Text& url) {
    return ToText(HttpRequestPage(url));
}

}  // namespace

Text LookupExternalAddressAt(const Text& echoPage, Text* location) {
    // Used as found: not trimmed, decoded or resolved against the echo page.
    const Text frameAddress = TextBetween(PageText(echoPage), kFrameStart, kFrameEnd);
    const Text framedPage = PageText(frameAddress);
    // A left-out location is worked out all the same and dropped.
    Text ownLocation;
    Text& locationText = location != nullptr ? *location : ownLocation;
    locationText = TextBetween(framedPage, kLocationStart, kLocationEnd);
    return TextBetween(framedPage, kAddressStart, kAddressEnd);
}

Text LookupExternalAddress(Text* location) {
    return LookupExternalAddressAt(kEchoPageAddress, location);
}
