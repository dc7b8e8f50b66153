#include "scenes/startup/SplashScene.h"

#include "game/backend/FirebaseInitializer.h"
#include "game/core/Localization.h"
#include "game/core/TarskSpalshSceneLoader.h"
#include "platform/Settings.h"
#include "scenes/home/ServiceCards.h"
#include "scenes/kit/Kit.h"

namespace tc {

void buildSplash(World& world) {
    // The screens before "Home" speak too, and the player's state is not there yet to load the table.
    Localization::Initialize();

    addAdsManager(world);
    world.create("Analytics").add<FirebaseInitializer>();

    auto& loader = world.create("Splash").add<TarskSpalshSceneLoader>();
    loader.MainScene = settings().mainScene;
    loader.TimeToWait = settings().splashSeconds;

    Object& canvas = kit::canvas(world);
    kit::backdrop(canvas);
    kit::logo(canvas, place::centre({0, 90}, {280, 150}));
}

} // namespace tc
