// Owns the engine's systems and runs a frame. There is one engine at a time.
// It keeps no time of its own: whoever drives it, a window or a test, says how long each frame took.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawStats.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"

#include <mutex>

namespace tc {

class Display;
class Renderer;

struct EngineOptions {
    std::uint64_t seed = 0;
    /// The device's clock at the start: seconds since 1970.
    double utc = 0;
    Size screen{540, 960};
    AudioOutput audio = AudioOutput::Silent;
    /// Opens a window with this title, and draws every frame. Without one, drawing happens only for `capture`.
    std::string windowTitle = {};
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void runFrame(double seconds);
    /// Runs frames by the wall clock, 60 a second at most, until the window closes or the game quits.
    void runWindow();

    /// No frames run in the background; report the time spent there on coming back.
    void enterBackground();
    void leaveBackground(double secondsAway);

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// The components' last hooks, and the end of every object. Call it while the services still stand.
    void shutDown();

    /// Runs `action` at the start of the next frame. This is how services answer; any thread may call it.
    void post(std::function<void()> action);
    /// At the start of every frame, for services that poll.
    Event<> onFrameStart;

    /// The screen as it stands, at `scale` times its size.
    Bitmap capture(int scale = 1);
    DrawStats drawStats() const;

private:
    void openDisplay(const std::string& title);
    void deliverAnswers();
    void runFixedSteps();

    std::unique_ptr<Display> display_;
    std::unique_ptr<Renderer> renderer_;
    Mixer mixer_;
    Physics physics_;
    Pointer pointer_;
    Scenes scenes_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    bool windowed_;
    bool quitRequested_ = false;
    /// Last, so that components are gone before the systems they use.
    World world_;
};

Engine& engine();

} // namespace tc
