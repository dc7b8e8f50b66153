/*
 * Records consent, then opens "Home", which is loaded early but held back by `allowActivation`
 * until `goHome` releases it. The accept button leads through a short pause and an interstitial,
 * whose callback is `goHome`.
 */
#include "game/core/GDPR.h"

#include "engine/scene/Scenes.h"
#include "game/home/ads/MacroAdsManager.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

constexpr float kPauseBeforePreload = 0.6F;
constexpr float kPauseAfterAccepting = 0.5F;

} // namespace

bool GDPR::given() { return prefs().getInt("GDPR") == 1; }

void GDPR::start() {
    after(kPauseBeforePreload, [this] {
        // `goHome` may have begun the load already, since the pause after accepting is the shorter
        // one; a second load would be held back with nobody to release it.
        if (loading) return;
        loading = scenes().loadAsync("Home");
        loading->allowActivation = false;
    });
}

void GDPR::OnAcceptButton() {
    // The exchange lets only the first press start the routine.
    if (!std::exchange(accepted_, true)) startRoutine(accept());
}

Routine GDPR::accept() {
    prefs().setInt("GDPR", 1);
    co_await seconds(kPauseAfterAccepting);
    MacroAdsManager::Instance->ShowInterstitialWithCallback(guarded(*this, [this] { goHome(); }));
}

void GDPR::goHome() {
    if (!loading) loading = scenes().loadAsync("Home");
    loading->allowActivation = true;
}

void GDPR::OnLinkButton() {
    MacroAdsManager::LeavingForAPage();
    device().openUrl(settings().privacySite + "/single.php");
}

} // namespace tc
