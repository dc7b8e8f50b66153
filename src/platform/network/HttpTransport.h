// Carries one request at a time through libcurl, and keeps the connection for the next.
// It verifies certificates and follows no redirect.
#pragma once

#include "platform/network/Http.h"
#include "platform/network/NetworkOptions.h"

#include <atomic>
#include <memory>

namespace tc {

class HttpTransport {
public:
    explicit HttpTransport(NetworkOptions options);

    /// Blocks until the response is whole, or until `abandoned` is set and `wake` is called.
    HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& abandoned);
    /// From any thread.
    void wake();

private:
    HttpResponse await(void* transfer, const std::atomic<bool>& abandoned);

    NetworkOptions options_;
    std::unique_ptr<void, void (*)(void*)> multi_;
};

} // namespace tc
