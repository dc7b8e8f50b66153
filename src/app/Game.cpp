/*
 * Puts the launch options into effect while the members are built, then registers the scenes and
 * loads the first one.
 */
#include "app/Game.h"

#include "scenes/Catalog.h"
#include "scenes/home/ServiceCards.h"
#include "scenes/wardrobe/ShareSheet.h"

namespace tc {

namespace {

// Runs inside the initialiser of `engine_`, so `settings()` is filled before the ads, store and
// sharing members read it. `device_` is built earlier still and therefore takes its values from
// the options.
EngineOptions adoptSettings(const LaunchOptions& options) {
    settings() = options.settings;
    EngineOptions sized = options.engine;
    sized.screen = options.settings.windowSize;
    return sized;
}

DeviceOptions deviceOf(const LaunchOptions& options) {
    return {.dataFolder = options.settings.dataFolder,
            .language = options.language,
            .offline = options.offline,
            .simulated = options.virtualClock};
}

} // namespace

Game::Game(const LaunchOptions& options)
    : device_(deviceOf(options)), engine_(adoptSettings(options)), analytics_(device_.dataFolder()),
      ads_(settings().adsMode, houseAdDesigns(),
           {.gapSeconds = static_cast<double>(settings().adInterstitialGapSeconds),
            .firstLaunchQuietSeconds = static_cast<double>(settings().adFirstLaunchQuietSeconds)}),
      store_(settings().storeMode, designStoreSheet), sharing_(settings().shareMode, designShareSheet),
      online_(options) {
    checkContent();
    defineScenes(scenes());
    storeTemplates(world());
    scenes().load("Splash");
}

// The body runs before any member is destroyed, so the components' last hooks still find every
// service.
Game::~Game() { engine_.shutDown(); }

} // namespace tc
