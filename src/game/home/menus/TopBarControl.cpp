/*
 * Keeps the bar's texts in step with the player's balances and the hearts timer. Energy events and
 * scene loads arrive through the subscriptions made on enabling, while update moves the recharge
 * clock on about once a second. Balances pass through one method that either sets a text at once
 * or counts up to the new number, and it remembers the number behind each text because large ones
 * are shown shortened. The static refresh works on the current Instance, so other code can call it
 * without holding a bar.
 */
#include "game/home/menus/TopBarControl.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/core/Localization.h"
#include "game/home/ads/MacroAdsManager.h"

#include <fmt/core.h>

#include <charconv>

namespace tc {

namespace {

constexpr float kCountUpSeconds = 1;
constexpr int kLastTutorialLevel = 2;

// Accepts a text only if all of it is a number: "12" gives 12, while "12K" and an empty text give
// nothing.
std::optional<int> numberIn(std::string_view text) {
    int number = 0;
    const auto result = std::from_chars(text.begin(), text.end(), number);
    return result.ec == std::errc{} && result.ptr == text.end() ? std::optional{number} : std::nullopt;
}

/// Cut towards zero, and held to what the bar can count.
int whole(float balance) { return std::isnan(balance) ? 0 : static_cast<int>(std::clamp(balance, -1e9F, 1e9F)); }

bool sceneAllowsBanner() {
    const std::string& scene = scenes().activeName();
    if (scene.ends_with("Online")) return false;
    // In Level1 the banner is held back only for levels up to 2 of stage 0.
    return scene != "Level1" || LevelManager::LevelInt > kLastTutorialLevel || DataSaver::instance->currentStage != 0;
}

} // namespace

std::string minutesAndSeconds(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

std::string balanceText(int count) {
    // Cut towards zero, so that the bar never shows more than the player has.
    constexpr int kThousand = 1000;
    constexpr int kWhole = 100'000;
    constexpr int kMostThousands = 10'000;
    // 99,999 is written out, 100,000 becomes "100K", 9,999,999 becomes "9999K" and 10,000,000
    // becomes "10M".
    if (count < kWhole) return std::to_string(count);
    if (count < kMostThousands * kThousand) return fmt::format("{}K", count / kThousand);
    return fmt::format("{}M", count / (kThousand * kThousand));
}

void TopBarControl::onEnable() {
    const auto changed = [this](int quantity, int time) { OnEnergyChanged(quantity, time); };
    EnergyManager::onEnergyGain.subscribe(whileEnabled(), changed);
    EnergyManager::onEnergySpent.subscribe(whileEnabled(), changed);
    scenes().onLoaded.subscribe(whileEnabled(), [this](const std::string& scene) {
        if (scene == "Level1" || scene == "LevelMundial") UpdateEnergy();
    });
}

void TopBarControl::start() {
    if (!DataSaver::instance) return;
    UpdateTopBar(false);
    UpdateTimeText();
    LoadBanner();
}

void TopBarControl::update() {
    const auto& player = DataSaver::instance;
    if (Time::now() - _lastEnergyCheckTime < 1 || !player || !player->IsDataLoaded()) return;
    // Returns without renewing the check time, so a recharge that begins later is picked up
    // without waiting another second.
    if (!player->energy.IsRecharging()) return;
    player->energy.UpdateTime();
    _lastEnergyCheckTime = Time::now();
}

void TopBarControl::UpdateTopBar(bool anim) {
    // Callers need not know whether the scene has a bar or whether the player's data exists yet.
    if (!Instance || !DataSaver::instance) return;
    const DataSaver& player = *DataSaver::instance;
    TopBarControl& bar = *Instance;
    for (const auto& [text, balance] : {std::pair{bar.LivesText, player.hearts},
                                        {bar.CoinsText, player.coins},
                                        {bar.Diamonds, player.diamonds},
                                        {bar.Fireballs, player.superShots}}) {
        if (text) bar.UpdateTextValueProgressive(*text, whole(balance), anim);
    }
}

void TopBarControl::UpdateTextValueProgressive(Text& text, int targetValue, bool anim) {
    // An earlier count would end on a balance that no longer holds.
    RoutineHandle& countUp = countUps[&text];
    countUp.stop();
    // The text may show a shortened number, or one set by others.
    const auto known = shownCounts.find(&text);
    // A text that still reads "123K" for a remembered 123,456 starts the count from 123,456. A
    // text that no longer matches is read as a number, if it is one.
    const std::optional<int> shown = known != shownCounts.end() && text.text == balanceText(known->second)
                                         ? std::optional{known->second}
                                         : numberIn(text.text);
    // Stored before the count ends. If the count is cut short, the text usually no longer matches
    // this number, so the next count starts from the number on show, or jumps to the target when
    // that one is shortened.
    shownCounts[&text] = targetValue;
    // Without a known start there is nothing to count from, and a disabled bar sets the text
    // directly.
    if (!anim || !shown || !activeAndEnabled()) {
        text.text = balanceText(targetValue);
        return;
    }
    const auto show = [label = Ref{text}, from = *shown, targetValue](float t) {
        // Interpolated in double, because a float cannot hold every whole number above 16,777,216
        // and the count could end beside its target.
        label->text = balanceText(static_cast<int>(std::lerp(from, targetValue, double{t})));
    };
    countUp = startRoutine(tween(kCountUpSeconds, Ease::Linear, show));
}

void TopBarControl::UpdateEnergy() {
    DataSaver::instance->energy.CheckForRecharges();
    // Puts off the next check in update by a second, as the energy has just been brought up to
    // date.
    _lastEnergyCheckTime = Time::now();
    UpdateTopBar(true);
}

void TopBarControl::OnEnergyChanged(int quantity, int /*time*/) {
    DataSaver& player = *DataSaver::instance;
    UpdateTextValueProgressive(*LivesText, player.energy.GetEnergy(), false);
    // The countdown waits while hearts are being added: a quantity of 5 against 3 hearts gives 2,
    // so it refreshes after 0.7 seconds at the default setting.
    const int gained = quantity - whole(player.hearts);
    if (gained > 0) {
        after(static_cast<float>(gained) * heartGainSeconds, [this] { UpdateTimeText(); });
    } else {
        UpdateTimeText();
    }
}

void TopBarControl::UpdateTimeText() const {
    DataSaver& player = *DataSaver::instance;
    // Hearts above the maximum also read as full.
    rechargeTimeText->text = player.hearts >= player.maxHearts
                                 ? localized("Energy.Max")
                                 : minutesAndSeconds(std::max(player.energy.GetTimeToRecharge(), 0));
}

void TopBarControl::LoadBanner() {
    // Needs the player's data, which start checks before it calls this.
    if (!MacroAdsManager::Instance || DataSaver::instance->adsOff || !sceneAllowsBanner()) return;
    MacroAdsManager::Instance->ShowBannerWithCallback([] {});
}

void TopBarControl::HideBanner() {
    if (MacroAdsManager::Instance) MacroAdsManager::Instance->HideBanner();
}

} // namespace tc
