// Requests go out one at a time, in the order they were handed in, on a thread of the client's own.
// Each is answered exactly once, in that order, at the start of a later frame.
#pragma once

#include "engine/scene/Ref.h"
#include "platform/network/Http.h"
#include "platform/network/NetworkOptions.h"

#include <memory>

namespace tc {

class HttpClient {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;

    explicit HttpClient(const NetworkOptions& options);
    /// Waits a few seconds for requests marked `finishOnQuit`; nobody is answered any more.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// While the device has no network, every request fails.
    void send(HttpRequest request, OnResponse onResponse);

private:
    class Courier;
    struct Transfer;
    struct Pending {
        std::shared_ptr<Transfer> transfer;
        OnResponse onResponse;
    };

    void deliverResponses();
    void failAll();

    NetworkOptions options_;
    std::unique_ptr<Courier> courier_;
    std::vector<Pending> pending_;
    /// A frame has waited in vain, so the next ones run on without.
    bool overdue_ = false;
    Lifetime life_;
};

/// For addresses that are not the game's server.
HttpClient& web();

} // namespace tc
