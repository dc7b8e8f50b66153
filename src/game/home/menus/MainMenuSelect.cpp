/*
 * Decides what the player sees on coming home: an interrupted match, the hub, or the screen last
 * played from. The match scenes leave static flags that awake and start read and clear, so each
 * takes effect once. Leaving the hub fades it out and changes the song, and showing it again fades
 * it in through onEnable.
 */
#include "game/home/menus/MainMenuSelect.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalDateTime.h"
#include "game/core/LevelLoader.h"
#include "game/home/ads/MacroAdsManager.h"
#include "game/worldcup/GameManager.h"
#include "platform/device/Preferences.h"

namespace tc {

namespace {

/// Of the hub's opacity, in a second.
constexpr float kFadeOutSpeed = 1.5F;

} // namespace

int todaysDayOfYear() {
    const DateTime now = GlobalDateTime::GetOnlineDateTime();
    // On 1 February 31 days have passed since New Year, which gives 31 + 1 = 32. If the conversion
    // fails, the difference is 0 and the result is 1.
    const DateTime newYear = SerializableDateTime{.year = now.calendar().year}.ToDateTime().value_or(now);
    return static_cast<int>((now - newYear) / (24 * 60 * 60)) + 1;
}

void MainMenuSelect::awake() {
    // The player has left that match in this very run, so there is nothing to resume. While its result is still to
    // be applied, the cup screen forgets it once the result is in the cup.
    const bool resultDue = gameManager().afterMatch;
    // The flag is cleared even when a result is due; only the removal of the saved match is held
    // back.
    if (std::exchange(LastModePlayedWasMundialOffline, false) && !resultDue) prefs().remove(GameManager::kMatchKey);
}

void MainMenuSelect::onEnable() {
    MacroAdsManager::Instance->HideBanner();
    if (gameManager().juegoAbierto) MacroAdsManager::Instance->ShowBanner();
    // On the first enabling start has not run yet, so the hub appears without a fade.
    if (started_) startRoutine(fadeIn());
}

void MainMenuSelect::start() {
    started_ = true;
    // The result of a match just played comes first, so no saved match is loaded while afterMatch
    // is set.
    if (!gameManager().afterMatch && GameManager::loadInterruptedMatch()) {
        loader->LoadMyLevel("LevelMundial");
    } else {
        offerDailyShot();
    }

    if (std::exchange(gameManager().juegoAbierto, false)) {
        hideAtOnce();
    } else {
        after(0.5F, [this] { panelNegro->setActive(false); });
        ChestUnlock->setEnabled(false);
    }
    if (std::exchange(LastModePlayedWasOnline, false)) {
        hideAtOnce();
        ModoOnline();
    }
}

void MainMenuSelect::offerDailyShot() const {
    // The default of -1 matches no day, so a player without the preference gets the offer.
    if (prefs().getInt("DayDailyShot", -1) == todaysDayOfYear()) {
        for (const auto& lure : Ruletines) {
            lure->playAutomatically = false;
            lure->stop();
        }
    } else if (!Ruletines.empty() && !std::exchange(RuletinPopUpShown, true)) {
        Ruletines.front()->object().require<Button>().click();
    }
}

void MainMenuSelect::hideAtOnce() const {
    panelNegro->setActive(false);
    object().setActive(false);
}

void MainMenuSelect::ModoClasico() { leaveFor(SongMainMenu); }

void MainMenuSelect::ModoMundial() {
    onShowMundial.raise();
    leaveFor(SongMundial);
}

void MainMenuSelect::ModoOnline() {
    onShowOnline.raise();
    leaveFor(SongMundial);
}

void MainMenuSelect::leaveFor(const AudioClipPtr& song) {
    // A fade in that is still running would raise the opacity against the fade out.
    stopAllRoutines();
    panelNegro->setActive(false);
    startRoutine(fadeOut());
    MacroAdsManager::Instance->ShowBanner();
    // Going on with the same song must not restart it.
    if (MainAudioSource->clip != song) {
        MainAudioSource->clip = song;
        MainAudioSource->play();
    }
}

void MainMenuSelect::Show() const {
    // It may still be fading out.
    object().setActive(false);
    // Switching off and on again makes onEnable run, which starts the fade in.
    object().setActive(true);
}

void MainMenuSelect::AtrasDesdeMundial() {
    Show();
    after(0.5F, [this] { onHideMundial.raise(); });
}

/// Its buttons wait until the panel that it covers has closed.
Routine MainMenuSelect::fadeIn() const {
    auto& group = object().require<CanvasGroup>();
    touchGuard->setActive(true);
    co_await tween(0.25F, Ease::Linear, [&group](float t) { group.alpha = t; });
    // Together with the tween this makes 0.55 seconds, just past the 0.5 after which
    // AtrasDesdeMundial closes the panel.
    co_await seconds(0.3F);
    touchGuard->setActive(false);
}

Routine MainMenuSelect::fadeOut() const {
    auto& group = object().require<CanvasGroup>();
    touchGuard->setActive(true);
    while (group.alpha > 0) {
        // From full opacity this takes 1 / 1.5, about 0.67 seconds; the clamp at 0 ends the loop.
        group.alpha = std::max(group.alpha - kFadeOutSpeed * Time::delta(), 0.0F);
        co_await nextFrame();
    }
    object().setActive(false);
}

void MainButtonScript::Click() {
    if (Items.empty()) return;
    IsOpen = !IsOpen;
    for (const auto& item : Items) item->setActive(IsOpen);
}

} // namespace tc
