/*
 * Performs a single HTTP request with libcurl and blocks the calling thread until it is over.
 * `perform` first settles the address and refuses what the options forbid, then sets up an easy
 * handle and runs it on the long-lived multi handle, whose connections outlast the request.
 * `await` drives the transfer, and `wake` cuts its poll short from another thread so that it
 * notices the abandon flag.
 */
#include "platform/network/HttpTransport.h"

#include "platform/network/Url.h"

#include <curl/curl.h>

namespace tc {

namespace {

// 2 MiB, counted over the whole body.
constexpr std::size_t kMaxResponseBytes = 2 << 20;

using Headers = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

Headers headersOf(const HttpRequest& request) {
    // The empty "Expect:" stops libcurl from adding "Expect: 100-continue" to larger posts and
    // waiting for the reply. Appending to an existing list keeps its head, so the later results
    // are not needed.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    if (!request.contentType.empty()) curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
    if (!request.bearerToken.empty()) curl_slist_append(list, ("Authorization: Bearer " + request.bearerToken).c_str());
    return {list, curl_slist_free_all};
}

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* into) {
    std::string& body = *static_cast<std::string*>(into);
    // Returning fewer bytes than were given makes libcurl fail the transfer, so an oversized body
    // ends as an error and not as a cut-off response.
    if (body.size() + count > kMaxResponseBytes) return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

HttpTransport::HttpTransport(NetworkOptions options)
    : options_(std::move(options)), multi_(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    // The static runs libcurl's global set-up once for all transports. If that fails, `multi_`
    // stays null, and `perform` later reports that libcurl failed.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK) multi_.reset(curl_multi_init());
}

HttpResponse HttpTransport::perform(const HttpRequest& request, const std::atomic<bool>& abandoned) {
    const std::string address = request.url.starts_with('/') ? options_.serverUrl() + request.url : request.url;
    // With no server the prefix is empty, so a path such as "/x" still starts with a slash and is
    // refused here.
    const std::optional<Url> url = address.starts_with('/') ? std::nullopt : Url::parse(address);
    if (!url) return HttpResponse::failed("There is no such address");
    if (!url->isLoopback()) {
        const bool secret = !request.body.empty() || !request.bearerToken.empty();
        if (!url->secure && secret && !options_.allowPlainHttp) {
            return HttpResponse::failed(
                "Nothing secret is sent over plain HTTP: use https://, or set server.allow_plain_http",
                HttpResponse::Failure::Insecure);
        }
        if (options_.loopbackOnly) return HttpResponse::failed("Only loopback can be reached");
    }

    std::string body;
    const Headers headers = headersOf(request);
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer{curl_easy_init(), curl_easy_cleanup};
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as `long`, as
    // in `1L`.
    const auto set = [&transfer](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, collect);
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name that is still being looked up.
    set(CURLOPT_QUICK_EXIT, 1L);
    // The engine's clock times a request, but that stands still in the background.
    set(CURLOPT_TIMEOUT, 60L);
    // An empty proxy overrides the proxy variables of the environment, so loopback requests go
    // straight to this machine.
    if (url->isLoopback()) set(CURLOPT_PROXY, "");
    if (!options_.trustedCertificate.empty()) {
        set(CURLOPT_CAINFO, options_.trustedCertificate.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // libcurl does not copy these bytes. `request` must stay unchanged until the transfer is over,
    // which it does as this call blocks.
    if (!request.body.empty()) {
        set(CURLOPT_POSTFIELDS, request.body.data());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }

    if (curl_multi_add_handle(multi_.get(), transfer.get()) != CURLM_OK) return HttpResponse::failed("libcurl failed");
    HttpResponse response = await(transfer.get(), abandoned);
    curl_multi_remove_handle(multi_.get(), transfer.get());
    // A failed transfer may have collected part of a body; that part is dropped.
    if (response.failure == HttpResponse::Failure::None) response.body = std::move(body);
    return response;
}

HttpResponse HttpTransport::await(void* transfer, const std::atomic<bool>& abandoned) {
    int count = 0;
    while (!abandoned && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
        if (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) {
            // Only transport problems end here. A 404 is a finished transfer, and comes back with
            // its status and no failure.
            if (ended->data.result != CURLE_OK) return HttpResponse::failed(curl_easy_strerror(ended->data.result));
            long status = 0;
            curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
            return {.status = static_cast<int>(status)};
        }
        // Returns early on socket activity or a wake-up. A wake-up that comes before the poll is
        // remembered, so it is not lost in between.
        curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
    return HttpResponse::failed("The request was given up");
}

void HttpTransport::wake() { curl_multi_wakeup(multi_.get()); }

} // namespace tc
