#include "engine/Engine.h"

#include "engine/Display.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <chrono>
#include <malloc.h>
#include <thread>

namespace tc {

namespace {

Engine* current = nullptr;

/// The C library raises its bar for giving a large block its own pages each time such a block is freed, up to 32 MB.
/// After one scene change most pictures, meshes and the driver's buffers then come from the shared heap instead,
/// which the holes between live blocks keep from shrinking: some 15 MB more stays resident for good. A fixed bar
/// hands every large block back when it goes. Each thread that decodes pictures would also get a heap of its own,
/// which keeps what it freed: one heap is shared instead, as the threads spend their time decoding, not allocating.
void keepLargeBlocksApart() {
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 1);
}

} // namespace

Engine& engine() { return *current; }

Engine::Engine(const EngineOptions& options) : mixer_(options.audio), windowed_(!options.windowTitle.empty()) {
    current = this;
    keepLargeBlocksApart();
    rng() = Random{options.seed};
    Time::reset(options.utc);
    Input::reset();
    Screen::resize(options.screen);
    if (windowed_) openDisplay(options.windowTitle);
}

Engine::~Engine() = default;

void Engine::openDisplay(const std::string& title) {
    display_ = std::make_unique<Display>(title, Screen::size());
    renderer_ = std::make_unique<Renderer>();
}

void Engine::runFrame(double seconds) {
    const bool suspended = world_.suspended();
    Time::beginFrame(seconds, !suspended);
    Input::beginFrame();
    if (!suspended) scenes_.advance();
    Canvas::fitAll();
    shielded("a control", [this] { pointer_.update(); });
    deliverAnswers();

    world_.startNewcomers();
    runFixedSteps();
    world_.run(Component::kUpdate);
    world_.scheduler_.resumeDue(false);
    world_.run(Component::kAnimate);
    world_.run(Component::kLate);

    if (windowed_) {
        renderer_->drawToWindow(Screen::size(), &Canvas::paintAll);
        display_->show();
    }

    world_.scheduler_.resumeDue(true);
    world_.destroyDue();
    world_.freeDestroyed();
    mixer_.advance(Time::realDelta());
}

void Engine::runFixedSteps() {
    Physics::showBodies(1);
    while (Time::nextFixedStep()) {
        world_.run(Component::kFixed);
        physics_.step(Time::fixedStep());
    }
    Physics::showBodies(Time::fixedStepShare());
}

void Engine::post(std::function<void()> action) {
    const std::scoped_lock lock{postedMutex_};
    posted_.push_back(std::move(action));
}

void Engine::deliverAnswers() {
    std::unique_lock lock{postedMutex_};
    const auto answers = std::exchange(posted_, {});
    lock.unlock();
    for (const auto& answer : answers) shielded("a service's answer", answer);
    shielded("a service", [this] { onFrameStart.raise(); });
}

void Engine::runWindow() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr auto kShortestFrame = std::chrono::microseconds{16'667};

    auto last = Clock::now();
    auto due = last;
    const auto lap = [&last] {
        const auto before = std::exchange(last, Clock::now());
        return Seconds{last - before}.count();
    };
    while (!quitRequested_) {
        Display::Status status = display_->pollEvents();
        if (status.minimised) {
            // By the calendar, which also counts the time that the machine sleeps.
            const auto left = std::chrono::system_clock::now();
            enterBackground();
            while (status.minimised && !status.closeRequested) status = display_->pollEvents();
            leaveBackground(std::max(Seconds{std::chrono::system_clock::now() - left}.count(), lap()));
        }
        if (status.closeRequested) return;
        runFrame(lap());
        due = std::max(due + kShortestFrame, Clock::now() - kShortestFrame / 2);
        std::this_thread::sleep_until(due);
    }
}

void Engine::enterBackground() {
    Input::reportRelease();
    mixer_.setSuspended(true);
    world_.announceBackground(true);
}

void Engine::leaveBackground(double secondsAway) {
    Time::skip(secondsAway);
    mixer_.setSuspended(false);
    world_.announceBackground(false);
}

void Engine::shutDown() {
    world_.announceQuit();
    for (Object* each : world_.root().children()) world_.destroyNow(*each);
    world_.freeDestroyed();
}

Bitmap Engine::capture(int scale) {
    if (!renderer_) openDisplay({});
    return renderer_->drawToBitmap(Screen::size() * scale, &Canvas::paintAll);
}

DrawStats Engine::drawStats() const { return renderer_ ? renderer_->stats() : DrawStats{}; }

} // namespace tc
