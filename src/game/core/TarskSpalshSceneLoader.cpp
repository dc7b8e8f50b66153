/*
 * On start, waits TimeToWait seconds, then checks consent before the ad call, so this scene
 * requests no interstitial until GDPR::given() is true.
 */
#include "game/core/TarskSpalshSceneLoader.h"

#include "engine/scene/Scenes.h"
#include "game/core/GDPR.h"
#include "game/home/ads/MacroAdsManager.h"

namespace tc {

Routine TarskSpalshSceneLoader::moveOn() {
    co_await seconds(static_cast<float>(TimeToWait));
    if (!GDPR::given()) {
        scenes().load("GDPR");
        co_return;
    }
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { scenes().loadAsync(MainScene); }));
}

} // namespace tc
