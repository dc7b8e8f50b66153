/*
 * Runs HTTP requests on a worker thread and hands their responses to callbacks on the engine's
 * frames. `send` pairs a callback with a transfer that the courier's queue shares; the worker
 * performs the transfers one by one, and `deliverResponses` passes on those that have ended. The
 * `ended` flag is the handover point: whoever sets it first, be it the worker, a timeout or a lost
 * network, settles the answer. On a virtual clock the queue is held between frames and let go only
 * while the game waits.
 */
#include "platform/network/HttpClient.h"

#include "engine/Engine.h"
#include "engine/core/Fault.h"
#include "engine/scene/Time.h"
#include "platform/device/Device.h"
#include "platform/network/HttpTransport.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace tc {

namespace {

constexpr std::chrono::seconds kQuitWait{4};
constexpr const char* kNoNetwork = "There is no network";

} // namespace

struct HttpClient::Transfer {
    HttpRequest request;
    double deadline = 0;
    /// The response is written before `ended` is set, and never after.
    HttpResponse response;
    std::atomic<bool> ended = false;
};

/// The thread, and its queue.
class HttpClient::Courier {
public:
    explicit Courier(const NetworkOptions& options) : transport_(options), held_(options.frameWait.count() > 0) {}

    // A request on its way is marked as ended under the lock, so its late result is dropped, and
    // `wake` gets the worker out of its poll. Requests still queued are never sent, because
    // `takeNext` looks at `stopping_` first.
    ~Courier() {
        std::unique_lock lock{mutex_};
        stopping_ = true;
        if (travelling_) travelling_->ended = true;
        lock.unlock();
        changed_.notify_all();
        transport_.wake();
        thread_.join();
    }

    std::shared_ptr<Transfer> enqueue(HttpRequest request) {
        const std::scoped_lock lock{mutex_};
        // Only the newest queued request can be replaced, which keeps the order. Its transfer is
        // reused with a new request and deadline, so the callbacks of both requests get the one
        // response. A request that the worker has taken is no longer in the queue, and so cannot
        // change while it is being read.
        const bool replaces = !request.subject.empty() && !queue_.empty() && !queue_.back()->ended &&
                              queue_.back()->request.subject == request.subject;
        if (!replaces) queue_.push_back(std::make_shared<Transfer>());
        queue_.back()->deadline = Time::real() + request.timeoutSeconds;
        queue_.back()->request = std::move(request);
        if (!held_) changed_.notify_all();
        return queue_.back();
    }

    /// Does nothing to one that has ended.
    void end(Transfer& transfer, HttpResponse response) {
        const std::scoped_lock lock{mutex_};
        if (transfer.ended) return;
        transfer.response = std::move(response);
        transfer.ended = true;
        changed_.notify_all();
    }

    // The wake matters if this transfer is under way. If it is still queued, the worker later
    // takes it and skips it.
    void abandon(Transfer& transfer, const char* reason) {
        end(transfer, HttpResponse::failed(reason));
        transport_.wake();
    }

    /// On a virtual clock requests set out only in here, while the game and its clock stand still.
    /// Answers whether the transfer ended in time.
    bool await(const Transfer& transfer, std::chrono::milliseconds limit) {
        std::unique_lock lock{mutex_};
        const bool wasHeld = std::exchange(held_, false);
        changed_.notify_all();
        const bool ended = changed_.wait_for(lock, limit, [&] { return transfer.ended.load(); });
        // After a wait in vain the queue stays open, so that the slow request can go on while
        // frames run; `hold` closes it again once everything is answered.
        held_ = wasHeld && ended;
        return ended;
    }

    void hold() {
        const std::scoped_lock lock{mutex_};
        held_ = true;
    }

private:
    std::shared_ptr<Transfer> takeNext() {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [this] { return stopping_ || (!held_ && !queue_.empty()); });
        if (stopping_) return nullptr;
        travelling_ = std::move(queue_.front());
        queue_.pop_front();
        return travelling_;
    }

    void run() {
        while (const std::shared_ptr<Transfer> next = takeNext()) {
            if (!next->ended) end(*next, transport_.perform(next->request, next->ended));
        }
    }

    HttpTransport transport_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Transfer>> queue_;
    // Kept as a member so that the destructor can reach the request under way.
    std::shared_ptr<Transfer> travelling_;
    bool held_;
    bool stopping_ = false;
    // Declared last, because the thread starts at once and uses all the members above.
    std::thread thread_{[this] { run(); }};
};

HttpClient::HttpClient(const NetworkOptions& options) : options_(options) {
    engine().onFrameStart.subscribe(life_, [this] { deliverResponses(); });
    device().onReachabilityChanged.subscribe(life_, [this](bool reachable) {
        if (!reachable) failAll();
    });
}

HttpClient::~HttpClient() {
    const auto last = std::find_if(pending_.rbegin(), pending_.rend(),
                                   [](const Pending& each) { return each.transfer->request.finishOnQuit; });
    if (last != pending_.rend()) courier_->await(*last->transfer, kQuitWait);
}

void HttpClient::send(HttpRequest request, OnResponse onResponse) {
    if (!device().isReachable()) {
        // The refusal takes its place in `pending_` like any other request, so its callback runs
        // at a frame start, after those before it, and not inside `send`.
        auto refused = std::make_shared<Transfer>();
        refused->response = HttpResponse::failed(kNoNetwork);
        refused->ended = true;
        pending_.push_back({std::move(refused), std::move(onResponse)});
        return;
    }
    if (!courier_) courier_ = std::make_unique<Courier>(options_);
    pending_.push_back({courier_->enqueue(std::move(request)), std::move(onResponse)});
}

void HttpClient::deliverResponses() {
    if (pending_.empty()) return;
    const bool inStep = options_.frameWait.count() > 0;
    const Transfer& last = *pending_.back().transfer;
    // Requests travel in order, so waiting for the newest covers the ones before it.
    if (inStep && !overdue_ && !last.ended) overdue_ = !courier_->await(last, options_.frameWait);

    for (const Pending& each : pending_) {
        const bool late = !each.transfer->ended && Time::real() >= each.transfer->deadline;
        if (late) courier_->abandon(*each.transfer, "The request timed out");
    }
    // Delivery stops at the first transfer that has not ended. If the first and third of three
    // have ended, only the first is answered now.
    const auto unended = std::ranges::find_if(pending_, [](const Pending& each) { return !each.transfer->ended; });
    // The answered entries leave `pending_` before any callback runs, since a callback may call
    // `send`, which adds to that vector.
    const std::vector<Pending> answered{std::move_iterator{pending_.begin()}, std::move_iterator{unended}};
    pending_.erase(pending_.begin(), unended);
    if (pending_.empty() && std::exchange(overdue_, false)) courier_->hold();

    for (const Pending& each : answered) {
        if (each.onResponse) shielded("a response", [&] { each.onResponse(each.transfer->response); });
    }
}

void HttpClient::failAll() {
    for (const Pending& each : pending_) {
        // This only marks the transfers; the callbacks follow at a frame start. A transfer that
        // has not ended came from the courier, so `courier_` exists here.
        if (!each.transfer->ended) courier_->abandon(*each.transfer, kNoNetwork);
    }
}

} // namespace tc
