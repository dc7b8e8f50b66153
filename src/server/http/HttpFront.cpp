#include "server/http/HttpFront.h"

#include "server/backend/PlayerBackend.h"
#include "server/http/ClientStream.h"

#include <fmt/core.h>

#include <regex>

namespace tc {

namespace {

constexpr std::chrono::seconds kIdleTime{5};
/// The one call that is a GET: a social account's picture, by its id.
constexpr const char* kPicturePath = R"(/v1/social/(\d{1,18})/picture)";

/// The request that this thread is reading. The library's hooks have no other way to it.
struct Exchange {
    const ClientStream* stream = nullptr;
    bool readWhole = false;
};
thread_local Exchange exchange;

void fill(httplib::Response& response, const BackendReply& reply) {
    response.status = reply.status;
    response.set_content(reply.json, reply.contentType);
}

std::string bearerToken(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

/// Why a request that never reached the backend was turned away.
BackendError explain(int status) {
    if (exchange.stream->overrun()) return *exchange.stream->overrun();
    if (status == 404) return {BackendError::kUnknownCall, "There is no such call"};
    if (status == 413 || status == 414) return {BackendError::kTooLarge, "The request is too large"};
    return {BackendError::kBadRequest, "A call is a POST of plain JSON, with its Content-Length"};
}

/// The status that a request earns by its headers alone, before any of its body is read.
std::optional<int> refusalOf(const httplib::Request& request) {
    if (request.method == "GET") {
        static const std::regex picture{kPicturePath};
        const bool bodiless =
            request.get_header_value<std::uint64_t>("Content-Length") == 0 && !request.has_header("Transfer-Encoding");
        return bodiless && std::regex_match(request.path, picture) ? std::nullopt : std::optional{400};
    }
    if (request.method != "POST" || !request.has_header("Content-Length") || request.has_header("Content-Encoding") ||
        request.has_header("Transfer-Encoding") || request.is_multipart_form_data()) {
        return 400;
    }
    if (request.get_header_value<std::uint64_t>("Content-Length") > kMaxRequestBytes) return 413;
    return std::nullopt;
}

} // namespace

HttpFront::HttpFront(const ServerOptions& options, PlayerBackend& backend)
    : timePerRequest_(options.requestMilliseconds) {
    if (!options.certificate.empty() || !options.privateKey.empty()) loadCertificate(options);
    route(backend);
    openPort(options);
}

HttpFront::~HttpFront() { close(svr_sock_); }

void HttpFront::loadCertificate(const ServerOptions& options) {
    tls_.reset(SSL_CTX_new(TLS_server_method()));
    if (!tls_ || SSL_CTX_set_min_proto_version(tls_.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls_.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls_.get()) != 1) {
        throw std::runtime_error{fmt::format(R"(Cannot use the certificate "{}" with the key "{}")",
                                             options.certificate, options.privateKey)};
    }
}

void HttpFront::route(PlayerBackend& backend) {
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const std::optional<int> refusal = refusalOf(request);
        if (refusal) response.status = *refusal;
        return refusal ? HandlerResponse::Handled : HandlerResponse::Unhandled;
    });
    for (const std::string& path : backend.paths()) {
        Post(path, [&backend](const httplib::Request& request, httplib::Response& response) {
            exchange.readWhole = true;
            fill(response, backend.answer(request.path, bearerToken(request), request.body));
        });
    }
    Get(kPicturePath, [&backend](const httplib::Request& request, httplib::Response& response) {
        exchange.readWhole = true;
        fill(response, backend.picture(bearerToken(request), request.matches[1].str()));
    });
    set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!exchange.readWhole) fill(response, replyWith(explain(response.status)));
    });
}

void HttpFront::openPort(const ServerOptions& options) {
    // Not the library's own options, which would let two servers share the port.
    set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    set_tcp_nodelay(true);
    set_address_family(AF_INET);
    if (options.port == 0) {
        port_ = bind_to_any_port(options.address);
    } else if (bind_to_port(options.address, options.port)) {
        port_ = options.port;
    }
    if (port_ <= 0) {
        throw std::runtime_error{fmt::format("Cannot listen on {}, TCP port {}", options.address, options.port)};
    }
    ::listen(svr_sock_, SOMAXCONN);
    fcntl(svr_sock_, F_SETFD, FD_CLOEXEC);
}

void HttpFront::converse(int socket, const std::function<bool()>& stopping) {
    ClientStream stream{socket, tls_.get(), timePerRequest_};
    bool closing = false;
    while (!closing && stream.awaitRequest(kIdleTime)) {
        exchange = {&stream};
        // A range would have the library repeat the answer as often as it asks.
        const bool answered = process_request(stream, false, closing, [](auto& request) { request.ranges.clear(); });
        if (!answered) {
            // The library says nothing when even the first line does not arrive.
            const BackendReply reply = replyWith(explain(400));
            const std::string text = fmt::format("HTTP/1.1 {} Refused\r\nContent-Length: {}\r\n\r\n{}", reply.status,
                                                 reply.json.size(), reply.json);
            stream.write(text.data(), text.size());
        }
        if (!stream.flush()) return;
        if (!exchange.readWhole) return stream.linger();
        closing = closing || stopping();
    }
}

} // namespace tc
