/*
 * Builds form posts, escaping names and values so that a "&" or "=" inside them cannot be taken
 * for a separator.
 */
#include "platform/network/Http.h"

#include <curl/curl.h>

#include <memory>

namespace tc {

namespace {

std::string escaped(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> chars{
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free};
    return chars ? chars.get() : "";
}

} // namespace

HttpRequest HttpRequest::formPost(std::string url, const Form& fields) {
    HttpRequest request{.url = std::move(url), .contentType = "application/x-www-form-urlencoded"};
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so the body is empty before the first one only: {"a", "b
        // c"}, {"d", ""} becomes "a=b%20c&d=".
        request.body += (request.body.empty() ? "" : "&") + escaped(name) + '=' + escaped(value);
    }
    return request;
}

} // namespace tc
