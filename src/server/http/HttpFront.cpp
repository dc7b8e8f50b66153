#include "server/http/HttpFront.h"

#include "server/backend/PlayerBackend.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <sys/resource.h>

namespace tc {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Milliseconds = std::chrono::milliseconds;

/// A login's headers take a few hundred bytes.
constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
constexpr std::size_t kReadBytes = 4096;
/// The network's own threads only parse and write; TLS is the most of their work. Each has its own loop, and a
/// connection stays on the one that took it, so nothing of a connection is ever touched by two threads.
constexpr int kNetworkThreads = 2;
/// Password hashes take 19 MiB and a good part of a core each.
constexpr int kHashingThreads = 2;
/// Sign-ins that may wait for a hashing worker; the rest are told to come back.
constexpr int kWaitingHashes = 16;
/// Of those, from any one address, so that one machine cannot keep the others' sign-ins out.
constexpr int kWaitingHashesPerAddress = 2;
/// How long a connection past its address's limit has for its headers before it is told "too busy".
constexpr Milliseconds kCrowdedTime{1000};
/// Connections past their address's limit that are still answered, as a share of the limit; the rest are closed at
/// once. They are not counted with the others, so no crowd from one address keeps another out.
constexpr int kCrowdedShare = 1;
/// Of all such connections at once, whatever their addresses.
constexpr int kMostCrowded = 1024;
/// No token that the server hands out is nearly as long.
constexpr std::size_t kMaxTokenBytes = 256;
/// Files that the database, the rooms' socket and the log keep for themselves.
constexpr rlim_t kFilesKept = 64;
/// How long an answer that ends a connection waits for the client to stop sending, so that it is not lost.
constexpr Milliseconds kLinger{500};
constexpr int kBusySeconds = 5;

std::string nameOf(std::uint32_t address) { return asio::ip::address_v4{address}.to_string(); }

/// The account of a picture's path, `/v1/social/<id>/picture`.
std::optional<std::string_view> pictureAccount(std::string_view path) {
    constexpr std::string_view kStart = "/v1/social/";
    constexpr std::string_view kEnd = "/picture";
    if (!path.starts_with(kStart) || !path.ends_with(kEnd)) return std::nullopt;
    const std::string_view id = path.substr(kStart.size(), path.size() - kStart.size() - kEnd.size());
    const bool digits =
        !id.empty() && id.size() <= 18 && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::optional{id} : std::nullopt;
}

/// The path of a request's target, without its query.
std::string_view pathOf(const http::request<http::string_body>& request) {
    const std::string_view target{request.target().data(), request.target().size()};
    return target.substr(0, target.find('?'));
}

std::string bearerToken(const http::request<http::string_body>& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const auto header = request[http::field::authorization];
    return header.starts_with(kScheme) ? std::string{header.substr(kScheme.size())} : "";
}

/// Whether the token could be one that the server handed out, which is worth reading a body for.
bool plausibleToken(std::string_view token) {
    return !token.empty() && token.size() <= kMaxTokenBytes &&
           std::ranges::all_of(token, [](char c) { return c > ' ' && c < 0x7F; });
}

BackendReply busy(const char* report, int seconds) {
    BackendReply reply = replyWith({BackendError::kUnavailable, report});
    reply.retryAfter = seconds;
    return reply;
}

/// Raises the limit of open files as far as the system allows, and answers it.
rlim_t openFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

/// One connection's clock and its way to be woken. It lives as long as the last of its handlers, on its loop.
struct Client {
    explicit Client(const asio::any_io_executor& executor, std::uint32_t from) : timer(executor), address(from) {}

    asio::steady_timer timer;
    std::uint32_t address;
    /// Null once the connection is over.
    tcp::socket* socket = nullptr;
    /// Between requests, when stopping the server may end it at once.
    bool idle = false;
    bool timedOut = false;
    /// Counted in the connections from its address.
    bool admitted = false;
    /// One too many from its address, to be answered and closed; counted apart from the others.
    bool crowded = false;

    /// Cuts short whatever the connection waits for, once `within` has passed.
    void giveUntil(Milliseconds within, const std::shared_ptr<Client>& self) {
        timedOut = false;
        timer.expires_after(within);
        timer.async_wait([self](error_code error) {
            if (error || !self->socket) return;
            self->timedOut = true;
            self->socket->cancel();
        });
    }
};

template <class Stream> constexpr bool kEncrypted = !std::is_same_v<Stream, tcp::socket>;

/// Does the work on one of the pool's threads, and comes back to the connection's own loop with its answer.
asio::awaitable<BackendReply> onPool(asio::thread_pool& pool, std::function<BackendReply()> work) {
    return asio::async_initiate<const asio::use_awaitable_t<>, void(BackendReply)>(
        [&pool, work = std::move(work)](auto handler) mutable {
            const auto home = asio::get_associated_executor(handler);
            asio::post(pool, [handler = std::move(handler), home, work = std::move(work)]() mutable {
                asio::post(home, [handler = std::move(handler), reply = work()]() mutable {
                    std::move(handler)(std::move(reply));
                });
            });
        },
        asio::use_awaitable);
}

} // namespace

class HttpFront::Connections {
public:
    Connections(const ServerOptions& options, PlayerBackend& backend);
    ~Connections();

    int port() const { return port_; }

private:
    using Request = http::request<http::string_body>;
    using Parser = http::request_parser<http::string_body>;

    /// What became of the reading of one request.
    struct Arrival {
        /// Set when the request is to be turned away without a call.
        std::optional<BackendReply> refusal = {};
        bool gone = false;
    };

    void loadCertificate(const ServerOptions& options);
    void openPort(const ServerOptions& options);

    asio::awaitable<void> accept();
    /// Counts the connection in, or says why not.
    const char* admit(Client& client);
    void leave(const std::shared_ptr<Client>& client);

    template <class Stream> class Conversation;

    PlayerBackend& backend_;
    ServerLog log_;
    Milliseconds timePerRequest_;
    Milliseconds idleTime_;
    int connectionsPerAddress_;
    int mostConnections_;
    int mostCrowded_;

    /// A loop for each network thread.
    struct Loop {
        asio::io_context context{1};
        asio::executor_work_guard<asio::io_context::executor_type> working{context.get_executor()};
    };
    std::array<Loop, kNetworkThreads> loops_;
    std::size_t nextLoop_ = 0;
    asio::thread_pool calls_;
    asio::thread_pool hashing_{kHashingThreads};
    std::atomic<int> hashesWaiting_ = 0;
    /// Under `mutex_`.
    std::map<std::uint32_t, int> hashesFrom_;
    std::optional<ssl::context> tls_;
    tcp::acceptor acceptor_{loops_.front().context};
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable allGone_;
    std::set<std::shared_ptr<Client>> clients_;
    std::map<std::uint32_t, int> perAddress_;
    std::map<std::uint32_t, int> crowdedFrom_;
    int admitted_ = 0;
    int crowded_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

HttpFront::Connections::Connections(const ServerOptions& options, PlayerBackend& backend)
    : backend_(backend), log_(options.log), timePerRequest_(options.requestMilliseconds),
      idleTime_(options.idleMilliseconds), connectionsPerAddress_(options.connectionsPerAddress),
      mostConnections_(static_cast<int>(std::min<rlim_t>(options.connections, openFileLimit() - kFilesKept))),
      // The crowd takes only the files that the others leave.
      mostCrowded_(static_cast<int>(
          std::clamp<rlim_t>(openFileLimit() - kFilesKept - static_cast<rlim_t>(mostConnections_), 0, kMostCrowded))),
      calls_(static_cast<std::size_t>(options.callThreads)) {
    if (!options.certificate.empty() || !options.privateKey.empty()) loadCertificate(options);
    openPort(options);
    asio::co_spawn(acceptor_.get_executor(), accept(), asio::detached);
    for (Loop& each : loops_) threads_.emplace_back([&each] { each.context.run(); });
}

HttpFront::Connections::~Connections() {
    std::unique_lock lock{mutex_};
    stopping_ = true;
    asio::post(acceptor_.get_executor(), [this] { acceptor_.close(); });
    for (const std::shared_ptr<Client>& each : clients_) {
        asio::post(each->timer.get_executor(), [each] {
            if (each->idle && each->socket) each->socket->cancel();
        });
    }
    allGone_.wait_for(lock, timePerRequest_ + kLinger + Milliseconds{1000}, [this] { return clients_.empty(); });
    lock.unlock();
    for (Loop& each : loops_) {
        each.working.reset();
        each.context.stop();
    }
    for (std::thread& each : threads_) each.join();
    calls_.join();
    hashing_.join();
}

void HttpFront::Connections::loadCertificate(const ServerOptions& options) {
    try {
        tls_.emplace(ssl::context::tls_server);
        tls_->set_options(ssl::context::no_sslv2 | ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                          ssl::context::no_tlsv1_1);
        tls_->use_certificate_chain_file(options.certificate);
        tls_->use_private_key_file(options.privateKey, ssl::context::pem);
        if (SSL_CTX_check_private_key(tls_->native_handle()) != 1) throw std::runtime_error{"mismatch"};
    } catch (const std::exception&) {
        throw std::runtime_error{fmt::format(R"(Cannot use the certificate "{}" with the key "{}")",
                                             options.certificate, options.privateKey)};
    }
}

void HttpFront::Connections::openPort(const ServerOptions& options) {
    error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(options.address, error);
    const tcp::endpoint at{address, static_cast<std::uint16_t>(options.port)};
    // Not SO_REUSEPORT, which would let two servers share the port.
    if (!error) acceptor_.open(tcp::v4(), error);
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(at, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error{fmt::format("Cannot listen on {}, TCP port {}", options.address, options.port)};
    port_ = acceptor_.local_endpoint().port();
}

/// Past the limit from an address a connection is answered "too busy", so that a player behind it sees why, but only
/// a few more than the limit, and apart from the total; past those, and past the limit of all connections, which
/// keeps files free for the database, it is closed at once.
const char* HttpFront::Connections::admit(Client& client) {
    const std::scoped_lock lock{mutex_};
    if (stopping_) return "the server is stopping";
    const auto from = perAddress_.find(client.address);
    if (from == perAddress_.end() || from->second < connectionsPerAddress_) {
        if (admitted_ >= mostConnections_) return "too many connections";
        ++admitted_;
        ++perAddress_[client.address];
        client.admitted = true;
        return nullptr;
    }
    int& crowd = crowdedFrom_[client.address];
    if (crowd >= connectionsPerAddress_ * kCrowdedShare || crowded_ >= mostCrowded_) {
        if (crowd == 0) crowdedFrom_.erase(client.address);
        return "far too many connections from there";
    }
    ++crowd;
    ++crowded_;
    client.crowded = true;
    return "too many connections from there";
}

void HttpFront::Connections::leave(const std::shared_ptr<Client>& client) {
    client->socket = nullptr;
    client->timer.cancel();
    const std::scoped_lock lock{mutex_};
    clients_.erase(client);
    if (client->admitted) {
        --admitted_;
        if (--perAddress_[client->address] == 0) perAddress_.erase(client->address);
    }
    if (client->crowded) {
        --crowded_;
        if (--crowdedFrom_[client->address] == 0) crowdedFrom_.erase(client->address);
    }
    if (clients_.empty()) allGone_.notify_all();
}

/// One client's connection, from its first byte to its close. Its coroutines run on its loop alone, one at a time.
template <class Stream> class HttpFront::Connections::Conversation {
public:
    Conversation(Connections& front, Stream stream, std::shared_ptr<Client> client)
        : front_(front), stream_(std::move(stream)), client_(std::move(client)) {}

    static asio::awaitable<void> run(std::unique_ptr<Conversation> self) {
        co_await self->converse();
        self->front_.leave(self->client_);
    }

private:
    asio::awaitable<void> converse();
    asio::awaitable<void> turnAway();
    asio::awaitable<Arrival> receive();
    asio::awaitable<BackendReply> call();
    asio::awaitable<bool> send(BackendReply reply, bool keepOpen);
    asio::awaitable<void> linger();

    Connections& front_;
    Stream stream_;
    std::shared_ptr<Client> client_;
    // The body goes into the request as it is read, so the buffer holds no more than the headers and a read.
    beast::flat_buffer buffer_{kMaxHeaderBytes + kReadBytes};
    std::optional<Parser> parser_;
};

template <class Stream> asio::awaitable<void> HttpFront::Connections::Conversation<Stream>::converse() {
    {
        const std::scoped_lock lock{front_.mutex_};
        front_.clients_.insert(client_);
    }
    client_->socket = &beast::get_lowest_layer(stream_);
    error_code error;
    if constexpr (kEncrypted<Stream>) {
        client_->giveUntil(client_->crowded ? std::min(kCrowdedTime, front_.timePerRequest_) : front_.timePerRequest_,
                           client_);
        co_await stream_.async_handshake(ssl::stream_base::server, asio::redirect_error(asio::use_awaitable, error));
    }
    if (!error && client_->crowded) {
        co_await turnAway();
        co_return;
    }
    for (bool open = !error; open;) {
        if (buffer_.size() == 0) {
            {
                const std::scoped_lock lock{front_.mutex_};
                if (front_.stopping_) break;
                client_->idle = true;
            }
            client_->giveUntil(front_.idleTime_, client_);
            const std::size_t bytes = co_await stream_.async_read_some(
                buffer_.prepare(kReadBytes), asio::redirect_error(asio::use_awaitable, error));
            client_->idle = false;
            if (error) break;
            buffer_.commit(bytes);
        }
        client_->giveUntil(front_.timePerRequest_, client_);
        parser_.emplace();
        Arrival arrival = co_await receive();
        if (arrival.gone) break;
        if (arrival.refusal) {
            if (co_await send(std::move(*arrival.refusal), false)) co_await linger();
            break;
        }
        BackendReply reply = co_await call();
        bool stopping = false;
        {
            const std::scoped_lock lock{front_.mutex_};
            stopping = front_.stopping_;
        }
        open = parser_->get().keep_alive() && !stopping;
        if (!co_await send(std::move(reply), open)) break;
        if (buffer_.size() == 0) buffer_.shrink_to_fit();
    }
}

/// A connection past its address's limit has a moment for its headers, which are not even judged, and its body is
/// never read: all that it is told is to come back.
template <class Stream> asio::awaitable<void> HttpFront::Connections::Conversation<Stream>::turnAway() {
    client_->giveUntil(std::min(kCrowdedTime, front_.timePerRequest_), client_);
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    error_code error;
    co_await http::async_read_header(stream_, buffer_, *parser_, asio::redirect_error(asio::use_awaitable, error));
    const bool gone = error == http::error::end_of_stream ||
                      &error.category() != &http::make_error_code(http::error::end_of_stream).category();
    if (error && gone && !client_->timedOut) co_return;
    const BackendReply refusal = busy("There are too many connections from this address; try again", kBusySeconds);
    if (co_await send(refusal, false)) co_await linger();
}

/// Reads the request's headers, judges them, and only then reads the body.
template <class Stream>
asio::awaitable<HttpFront::Connections::Arrival> HttpFront::Connections::Conversation<Stream>::receive() {
    const auto refuse = [](int code, const char* report) { return Arrival{replyWith({code, report})}; };
    const auto failure = [&](error_code error) {
        if (client_->timedOut) return refuse(BackendError::kTooSlow, "The request did not arrive in time");
        if (error == http::error::header_limit || error == http::error::body_limit ||
            error == http::error::buffer_overflow) {
            return refuse(BackendError::kTooLarge, "The request is too large");
        }
        if (error == http::error::end_of_stream ||
            &error.category() != &http::make_error_code(http::error::end_of_stream).category()) {
            return Arrival{.gone = true};
        }
        return refuse(BackendError::kBadRequest, "A call is a POST of plain JSON, with its Content-Length");
    };

    Parser& parser = *parser_;
    parser.header_limit(kMaxHeaderBytes);
    parser.body_limit(kMaxRequestBytes);
    error_code error;
    co_await http::async_read_header(stream_, buffer_, parser, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return failure(error);

    const Request& request = parser.get();
    const std::string_view path = pathOf(request);
    const bool bodiless = parser.content_length().value_or(0) == 0 && !parser.chunked();
    const bool plain = request.count(http::field::content_encoding) == 0 &&
                       request.count(http::field::transfer_encoding) == 0 &&
                       !request[http::field::content_type].starts_with("multipart/");
    if (request.method() == http::verb::get) {
        if (!bodiless || !pictureAccount(path)) co_return refuse(BackendError::kBadRequest, "There is no such page");
        co_return Arrival{};
    }
    if (request.method() != http::verb::post || !parser.content_length() || !plain) {
        co_return refuse(BackendError::kBadRequest, "A call is a POST of plain JSON, with its Content-Length");
    }
    const std::size_t limit = front_.backend_.bodyLimit(path);
    if (limit == 0) co_return refuse(BackendError::kUnknownCall, "There is no such call");
    if (*parser.content_length() > limit) co_return refuse(BackendError::kTooLarge, "The request is too large");
    if (front_.backend_.needsToken(path) && !plausibleToken(bearerToken(request))) {
        co_return refuse(BackendError::kNotLoggedIn, "This call needs the session token of a login");
    }

    co_await http::async_read(stream_, buffer_, parser, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return failure(error);
    co_return Arrival{};
}

template <class Stream> asio::awaitable<BackendReply> HttpFront::Connections::Conversation<Stream>::call() {
    const Request& request = parser_->get();
    const std::string_view path = pathOf(request);
    const std::string token = bearerToken(request);
    PlayerBackend& backend = front_.backend_;
    if (request.method() == http::verb::get) {
        co_return co_await onPool(front_.calls_, [&] { return backend.picture(token, *pictureAccount(path)); });
    }
    const auto answer = [&] { return backend.answer(path, token, request.body(), client_->address); };
    if (!backend.hashesPasswords(path)) co_return co_await onPool(front_.calls_, answer);

    const std::uint32_t address = client_->address;
    {
        const std::scoped_lock lock{front_.mutex_};
        int& waiting = front_.hashesFrom_[address];
        if (waiting >= kWaitingHashesPerAddress)
            co_return busy("Too many sign-ins from this address at once; try again", 1);
        ++waiting;
    }
    const auto done = [&] {
        const std::scoped_lock lock{front_.mutex_};
        if (--front_.hashesFrom_[address] == 0) front_.hashesFrom_.erase(address);
    };
    if (++front_.hashesWaiting_ > kWaitingHashes) {
        --front_.hashesWaiting_;
        done();
        co_return busy("Too many sign-ins at once; try again", 1);
    }
    BackendReply reply = co_await onPool(front_.hashing_, answer);
    --front_.hashesWaiting_;
    done();
    co_return reply;
}

template <class Stream>
asio::awaitable<bool> HttpFront::Connections::Conversation<Stream>::send(BackendReply reply, bool keepOpen) {
    http::response<http::string_body> response{static_cast<http::status>(reply.status), 11};
    response.set(http::field::content_type, reply.contentType);
    if (reply.retryAfter > 0) response.set(http::field::retry_after, std::to_string(reply.retryAfter));
    response.body() = std::move(reply.json);
    response.keep_alive(keepOpen);
    response.prepare_payload();
    // A client that does not read its answer is given no longer than one that does not send its request.
    client_->giveUntil(front_.timePerRequest_, client_);
    error_code error;
    co_await http::async_write(stream_, response, asio::redirect_error(asio::use_awaitable, error));
    co_return !error;
}

/// Closing with bytes unread could destroy the answer on its way, so the rest of the request is read and dropped.
template <class Stream> asio::awaitable<void> HttpFront::Connections::Conversation<Stream>::linger() {
    error_code error;
    beast::get_lowest_layer(stream_).shutdown(tcp::socket::shutdown_send, error);
    client_->giveUntil(kLinger, client_);
    std::array<char, kReadBytes> dropped{};
    while (!error) {
        co_await beast::get_lowest_layer(stream_).async_read_some(asio::buffer(dropped),
                                                                  asio::redirect_error(asio::use_awaitable, error));
    }
}

asio::awaitable<void> HttpFront::Connections::accept() {
    asio::steady_timer pause{acceptor_.get_executor()};
    while (acceptor_.is_open()) {
        tcp::socket socket{loops_[nextLoop_++ % loops_.size()].context};
        error_code error;
        co_await acceptor_.async_accept(socket, asio::redirect_error(asio::use_awaitable, error));
        if (error == asio::error::operation_aborted || !acceptor_.is_open()) break;
        if (error) {
            // Out of files, most likely: those that are open must close first.
            log_(fmt::format("Cannot take a connection: {}", error.message()));
            pause.expires_after(Milliseconds{10});
            co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
            continue;
        }
        const tcp::endpoint from = socket.remote_endpoint(error);
        if (error) continue;
        socket.set_option(tcp::no_delay(true), error);
        auto client = std::make_shared<Client>(socket.get_executor(), from.address().to_v4().to_uint());
        if (const char* refusal = admit(*client)) {
            log_(fmt::format("Turned away a connection from {}: {}", nameOf(client->address), refusal));
            if (!client->admitted && !client->crowded) continue;
        }
        const auto executor = socket.get_executor();
        if (tls_) {
            using Encrypted = Conversation<ssl::stream<tcp::socket>>;
            auto conversation =
                std::make_unique<Encrypted>(*this, ssl::stream<tcp::socket>{std::move(socket), *tls_}, client);
            asio::co_spawn(executor, Encrypted::run(std::move(conversation)), asio::detached);
        } else {
            using Plain = Conversation<tcp::socket>;
            auto conversation = std::make_unique<Plain>(*this, std::move(socket), client);
            asio::co_spawn(executor, Plain::run(std::move(conversation)), asio::detached);
        }
    }
}

HttpFront::HttpFront(const ServerOptions& options, PlayerBackend& backend)
    : connections_(std::make_unique<Connections>(options, backend)) {}

HttpFront::~HttpFront() = default;

int HttpFront::port() const { return connections_->port(); }

} // namespace tc
