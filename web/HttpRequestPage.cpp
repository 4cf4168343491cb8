/*
 * Performs one blocking HTTP request through the bound WinINet functions. OpenRequest opens the
 * internet handle, the connection and the request in turn. HttpRequestPage then completes the
 * header text, sends it with or without a body, and reads the body and the raw headers before the
 * handles close. Cookies are worked out only after that, from the raw headers, and are merged into
 * the caller's list when one was given.
 */
#include "web/HttpRequestPage.h"

#include <cstdint>
#include <optional>

#include "web/CookieList.h"
#include "web/RequestSetup.h"
#include "web/ResponseHeaders.h"
#include "web/UrlParts.h"
#include "web/WinInet.h"

namespace {

// Members in opening order, so that they close request, connection, internet handle.
struct RequestHandles {
    InternetHandle internet;
    InternetHandle connection;
    InternetHandle request;
};

std::optional<RequestHandles> OpenRequest(const Text& url, const Text& verb, const Text& agent,
                                          const Text& proxy, std::uint32_t flags, bool https)
{
    const WinInet& api = BoundWinInet();
    RequestHandles handles;
    if (proxy.empty()) {
        handles.internet.Reset(api.internetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    } else {
        // An empty bypass list, not a null one: nothing goes around the proxy.
        handles.internet.Reset(api.internetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_PROXY,
                                                 ProxyList(proxy, https).c_str(), "", 0));
    }
    // Each failed step returns nullopt; the handles opened so far close when handles goes out of
    // scope.
    if (!handles.internet) {
        return std::nullopt;
    }
    // Host and port come from the URL; the service type is HTTP in both cases, and the flags alone
    // mark a request as HTTPS.
    handles.connection.Reset(api.internetConnectA(handles.internet.Get(), UrlHost(url).c_str(),
                                                  static_cast<INTERNET_PORT>(UrlPort(url)), nullptr, nullptr,
                                                  INTERNET_SERVICE_HTTP, 0, 0));
    if (!handles.connection) {
        return std::nullopt;
    }
    handles.request.Reset(api.httpOpenRequestA(handles.connection.Get(), verb.c_str(), UrlPath(url).c_str(),
                                               "HTTP/1.1", nullptr, nullptr, flags, 0));
    if (!handles.request) {
        return std::nullopt;
    }
    return handles;
}

void Send(HINTERNET request, const Text& headers, ByteSet* body)
{
    // The outcome is not looked at: a failed send shows as an empty read and no headers.
    BoundWinInet().httpSendRequestA(request, headers.c_str(), static_cast<DWORD>(headers.size()),
                                    body != nullptr ? body->data() : nullptr,
                                    body != nullptr ? static_cast<DWORD>(body->size()) : 0);
}

ByteSet ReadBody(HINTERNET request)
{
    ByteSet body;
    for (;;) {
        // Read in 1024-byte pieces: a 3000-byte body can take reads of 1024, 1024 and 952 bytes,
        // then one returning 0.
        std::uint8_t piece[1024];
        DWORD count = 0;
        // A failed read ends the body like its end does, whatever count it left.
        if (!BoundWinInet().internetReadFile(request, piece, sizeof piece, &count) || count == 0) {
            return body;
        }
        body.insert(body.end(), piece, piece + count);
    }
}

Text FetchRawHeaders(HINTERNET request)
{
    // The buffer starts as spaces; length carries its size in, and RawHeaderText cuts the result
    // at the zero byte rather than using the returned length.
    Text buffer = BlankText(kRawHeaderBufferSize);
    DWORD length = kRawHeaderBufferSize;
    const bool fetched =
        BoundWinInet().httpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, buffer.data(), &length, nullptr) != FALSE;
    return RawHeaderText(buffer, fetched);
}

}  // namespace

ByteSet HttpRequestPage(const Text& url, int method, const Text& postText, Text* cookies, Text* receivedCookies,
                        Text* headers, Text* rawHeaders, bool noRedirect, ByteSet* postBytes, const Text& proxy)
{
    // Variables the caller left out behave as fresh empty ones.
    Text ownHeaders;
    Text ownRawHeaders;
    Text ownReceivedCookies;
    ByteSet ownPostBytes;
    Text& headerText = headers != nullptr ? *headers : ownHeaders;
    Text& rawHeaderText = rawHeaders != nullptr ? *rawHeaders : ownRawHeaders;
    Text& received = receivedCookies != nullptr ? *receivedCookies : ownReceivedCookies;
    ByteSet& postData = postBytes != nullptr ? *postBytes : ownPostBytes;
    // Copied before the request, so the Cookie line carries the list as it was on entry, not the
    // merged list.
    const Text cookieText = cookies != nullptr ? *cookies : Text();

    const Text verb = RequestVerb(method);
    const bool https = IsHttpsUrl(url);
    ByteSet body;
    {
        std::optional<RequestHandles> handles =
            OpenRequest(url, verb, RequestAgent(headerText), proxy,
                        RequestFlags(cookies != nullptr, noRedirect, https), https);
        if (!handles) {
            return ByteSet();
        }
        const HINTERNET request = handles->request.Get();
        // Written back into the caller's headers before sending, so they hold the sent text even
        // when the send fails.
        headerText = CompleteRequestHeaders(headerText, url, cookieText);
        if (verb == "GET") {
            Send(request, headerText, nullptr);
        } else {
            // A caller-supplied postBytes that already holds data wins over postText; an empty one
            // is filled here and keeps those bytes afterwards.
            if (postData.empty()) {
                postData = ToBytes(postText);
            }
            Send(request, headerText, &postData);
        }
        body = ReadBody(request);
        rawHeaderText = FetchRawHeaders(request);
    }  // all three handles are closed here, before the cookies are worked out
    received = ReceivedCookies(rawHeaderText);
    if (cookies != nullptr) {
        MergeCookies(*cookies, received);
    }
    return body;
}
