/*
 * Splits an address with libcurl's own parser and tells whether its host is this machine.
 */
#include "platform/network/Url.h"

#include <curl/curl.h>

#include <memory>

#include <arpa/inet.h>

namespace tc {

std::optional<Url> Url::parse(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed{curl_url(), curl_url_cleanup};
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

    const auto part = [&parsed](CURLUPart which) {
        char* chars = nullptr;
        curl_url_get(parsed.get(), which, &chars, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, void (*)(void*)> owned{chars, curl_free};
        return std::string{chars ? chars : ""};
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Url{scheme == "https", part(CURLUPART_HOST), std::atoi(part(CURLUPART_PORT).c_str())};
}

bool Url::isLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    // The parser leaves the brackets on an IPv6 host, hence "[::1]". Names are compared as spelt
    // and not resolved.
    return host == "localhost" || host == "[::1]";
}

} // namespace tc
