#include "app/Game.h"

#include "scenes/Catalog.h"

namespace tc {

namespace {

EngineOptions adoptSettings(const LaunchOptions& options) {
    settings() = options.settings;
    EngineOptions sized = options.engine;
    sized.screen = options.settings.windowSize;
    return sized;
}

} // namespace

Game::Game(const LaunchOptions& options) : engine_(adoptSettings(options)) {
    checkContent();
    defineScenes(scenes());
    storeTemplates(world());
    scenes().load("Splash");
}

Game::~Game() { engine_.shutDown(); }

} // namespace tc
