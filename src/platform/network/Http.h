// A request and its response, as plain data.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tc {

struct HttpRequest {
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// A whole address, or a path on the game's server.
    std::string url;
    /// A request with a body is a POST. It is taken to hold a secret, as a token is, so plain HTTP carries either
    /// over loopback only.
    std::string body = {};
    std::string contentType = {};
    std::string bearerToken = {};
    /// Real seconds of the engine's clock, from the moment it is handed in.
    double timeoutSeconds = 15;

    /// A quitting game waits a few seconds for it.
    bool finishOnQuit = false;
    /// It takes the place of the request before it, if that has the same subject and has not set out yet.
    std::string subject = {};

    static HttpRequest formPost(std::string url, const Form& fields);
};

struct HttpResponse {
    enum class Failure { None, Transport, Insecure };

    int status = 0;
    std::string body = {};
    /// Why no response came, in words that hold no secret.
    Failure failure = Failure::None;
    std::string error = {};

    bool ok() const { return status >= 200 && status < 300; }

    static HttpResponse failed(std::string error, Failure failure = Failure::Transport) {
        return {.failure = failure, .error = std::move(error)};
    }
};

} // namespace tc
