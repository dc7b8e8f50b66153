// The whole game, put together: the engine, the services it gets, and its scenes.
// The window and the playtest driver both run one of these.
#pragma once

#include "app/Online.h"
#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Device.h"
#include "platform/device/Sharing.h"
#include "platform/store/HouseStore.h"

namespace tc {

struct LaunchOptions {
    Settings settings;
    /// Its screen size is taken from the settings.
    EngineOptions engine;

    // What the playtest driver decides in place of the device.

    /// The system language; empty asks the system.
    std::string language = {};
    bool offline = false;
    /// The engine's clock is the network time too, and nothing beyond loopback is contacted.
    bool virtualClock = false;
    /// The virtual clock is paced by the wall clock, so its frames need not wait for the server.
    bool realTime = false;
};

class Game {
public:
    /// The first frame will show the splash.
    explicit Game(const LaunchOptions& options);
    /// Quits as closing the window does.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return engine_; }

private:
    /// First, so that a second game on the same data folder is refused before it opens a window.
    Device device_;
    Engine engine_;
    Analytics analytics_;
    HouseAds ads_;
    HouseStore store_;
    Sharing sharing_;
    Online online_;
};

} // namespace tc
