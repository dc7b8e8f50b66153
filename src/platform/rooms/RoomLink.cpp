/*
 * Runs one relay connection on a worker thread and passes messages across through outbox_ and
 * inbox_, both guarded by mutex_. The game's side queues encoded requests with send and collects
 * notices with take, while the loop in run receives, sends what is queued, flushes and waits at
 * the doorbell. Dialling and that wait happen outside the lock, so they do not hold up the game.
 * What run returns is stored as the ending, after which no more notices come.
 */
#include "platform/rooms/RoomLink.h"

#include "platform/network/Url.h"
#include "protocol/PacketHost.h"

namespace tc {

namespace {

using namespace std::chrono_literals;

constexpr PeerId kRelay = 0;
constexpr auto kTick = 25ms;
constexpr auto kLongestFarewell = 1s;
constexpr auto kLongestAbsence = 8s;
/// Far more than the relay lets a rival send.
constexpr std::size_t kMaxUnread = 10'000;

constexpr const char* kHungUp = "the game hung up";

} // namespace

RoomLink::RoomLink(NetworkOptions options, bool needsFrames) : options_(std::move(options)), needsFrames_(needsFrames) {
    // Started in the body, once the members that the thread uses have been initialised.
    thread_ = std::thread{[this] {
        const char* ending = run();
        const std::scoped_lock lock{mutex_};
        inbox_.ending = ending;
        settled_.notify_all();
    }};
}

RoomLink::~RoomLink() {
    hangUp();
    thread_.join();
}

void RoomLink::send(room::Request request) {
    const std::scoped_lock lock{mutex_};
    outbox_.push_back(room::encodeRequest(std::move(request)));
    unsettled_ = true;
    doorbell_.ring();
}

void RoomLink::hangUp() {
    const std::scoped_lock lock{mutex_};
    hangingUp_ = true;
    doorbell_.ring();
}

RoomLink::Arrivals RoomLink::take() {
    const std::scoped_lock lock{mutex_};
    // Also the sign of life that sendQueued looks at when needsFrames_ is set.
    lastTaken_ = Clock::now();
    // Notices are handed over once, but the ending stays and is given again by later calls.
    return {std::exchange(inbox_.notices, {}), inbox_.ending};
}

bool RoomLink::settle(std::chrono::milliseconds limit) {
    std::unique_lock lock{mutex_};
    // One Echo follows whatever was sent since the last, and its return stands for the answer to
    // all before it. Another settle without a new send adds none and waits for the same Echo. Once
    // hanging up, only the ending counts.
    if (std::exchange(unsettled_, false) && !hangingUp_) {
        outbox_.push_back(room::encodeRequest(room::Echo{}));
        ++echoesDue_;
        doorbell_.ring();
    }
    return settled_.wait_for(lock, limit, [this] { return inbox_.ending || (echoesDue_ <= 0 && !hangingUp_); });
}

const char* RoomLink::run() {
    const std::optional<Url> url = Url::parse(options_.serverUrl());
    if (!url || (options_.loopbackOnly && !url->isLoopback())) return "there is no server to reach";
    std::optional<PacketHost> host = PacketHost::dial(url->host, options_.roomsPort ? options_.roomsPort : url->port);
    if (!host) return "the server's name is unknown";

    std::optional<Clock::time_point> farewellEnds;
    while (!farewellEnds || Clock::now() < *farewellEnds) {
        host->exchange();
        if (const char* ending = receive(*host)) {
            host->dropAll();
            return ending;
        }
        // Queued requests go out before the goodbye, and nothing is sent after it. The loop then
        // runs on until the disconnection arrives or the second is over.
        if (!farewellEnds && sendQueued(*host)) {
            if (!connected_) break;
            host->hangUp(kRelay);
            farewellEnds = Clock::now() + kLongestFarewell;
        }
        host->flush();
        doorbell_.wait(host->socket(), kTick);
    }
    host->dropAll();
    return kHungUp;
}

const char* RoomLink::receive(PacketHost& host) {
    const std::scoped_lock lock{mutex_};
    while (const std::optional<PacketEvent> event = host.next()) {
        if (event->kind == PacketEvent::Kind::Disconnected) {
            return connected_ ? "the server has gone" : "the server does not answer";
        }
        if (event->kind == PacketEvent::Kind::Connected) {
            connected_ = true;
            continue;
        }
        std::optional<room::Notice> notice = room::decodeNotice(event->bytes);
        if (!notice || inbox_.notices.size() >= kMaxUnread) return "the server makes no sense";
        if (std::holds_alternative<room::Echo>(*notice)) {
            // Held at zero, so that an echo nobody asked for cannot offset a later one.
            echoesDue_ = std::max(echoesDue_ - 1, 0);
            settled_.notify_all();
        } else {
            inbox_.notices.push_back(std::move(*notice));
        }
    }
    return nullptr;
}

bool RoomLink::sendQueued(PacketHost& host) {
    const std::scoped_lock lock{mutex_};
    // Until the connection stands, requests stay queued in their order.
    if (connected_) {
        for (const std::string& bytes : std::exchange(outbox_, {})) host.send(kRelay, bytes);
    }
    return hangingUp_ || (needsFrames_ && Clock::now() - lastTaken_ > kLongestAbsence);
}

} // namespace tc
