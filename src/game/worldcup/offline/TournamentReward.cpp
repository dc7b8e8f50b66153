// The World Cup winner's chest, which opens once for each currency in it.
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataSaver.h"
#include "game/home/economy/AnimacionCobrar.h"
#include "game/home/menus/TopBarControl.h"
#include "game/worldcup/GameManager.h"
#include "game/worldcup/offline/TournamentController.h"
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace tc {

namespace {

constexpr std::array kAmounts{&CurrencyRewards::Coins, &CurrencyRewards::Hearts, &CurrencyRewards::Fireballs};
constexpr std::array kBalances{&DataSaver::coins, &DataSaver::hearts, &DataSaver::superShots};
constexpr int kCurrencyCount = kAmounts.size();

constexpr float kConfettiDelay = 0.5F;
constexpr float kGapeSeconds = 1;
constexpr float kBurstSeconds = 1.5F;
constexpr float kFadeSeconds = 0.25F;

int amountOf(int bundle, int currency) { return TournamentController::RandomRewards.at(bundle).*kAmounts.at(currency); }

float& balanceOf(int currency) { return (*DataSaver::instance).*kBalances.at(currency); }

/// The chest as it stands on the disk. `before` is there only while the currency `next` is being credited: the
/// balance it had just before, so that a game killed in between can tell whether the credit reached the save.
struct ChestProgress {
    int bundle = 0;
    int next = 0;
    std::optional<float> before;
};

void keepChest(const ChestProgress& chest) {
    nlohmann::json json{{"bundle", chest.bundle}, {"next", chest.next}};
    if (chest.before) json["before"] = *chest.before;
    prefs().setString(GameManager::kChestKey, json.dump());
}

std::optional<ChestProgress> keptChest() {
    const auto json = nlohmann::json::parse(prefs().getString(GameManager::kChestKey), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto bundle = json.find("bundle");
    const auto next = json.find("next");
    if (bundle == json.end() || next == json.end() || !bundle->is_number_integer() || !next->is_number_integer())
        return std::nullopt;
    ChestProgress chest{.bundle = bundle->get<int>(), .next = next->get<int>()};
    const int bundles = static_cast<int>(TournamentController::RandomRewards.size());
    if (chest.bundle < 0 || chest.bundle >= bundles || chest.next < 0 || chest.next > kCurrencyCount)
        return std::nullopt;
    if (const auto before = json.find("before"); before != json.end() && before->is_number())
        chest.before = before->get<float>();
    return chest;
}

} // namespace

AnimacionCobrar& TournamentController::currentBurst() const {
    return *std::array{animMonedas, animCorazones, animFireballs}.at(indexInCurrentRewards);
}

void TournamentController::takeUpChest() {
    const std::optional<ChestProgress> kept = keptChest();
    if (!kept) {
        // Drawn once, and kept: a restart shows this very bundle again.
        currentRewards = rng().range(0, static_cast<int>(RandomRewards.size()));
        indexInCurrentRewards = 0;
        return keepChest({.bundle = currentRewards, .next = 0});
    }
    currentRewards = kept->bundle;
    indexInCurrentRewards = kept->next;
    if (!kept->before || kept->next == kCurrencyCount) return;
    // Killed while this currency was being credited: the balance on the disk tells whether it was.
    if (balanceOf(kept->next) > *kept->before) ++indexInCurrentRewards;
    keepChest({.bundle = currentRewards, .next = indexInCurrentRewards});
}

bool TournamentController::chestPaidOut() {
    while (indexInCurrentRewards < kCurrencyCount && amountOf(currentRewards, indexInCurrentRewards) == 0)
        ++indexInCurrentRewards;
    return indexInCurrentRewards == kCurrencyCount;
}

void TournamentController::PrepareNextRewardsPanel() {
    if (currentRewards == -1) takeUpChest();
    if (chestPaidOut()) {
        popUpGanador->require<Animation>().play("CloseAnim");
        DataSaver::instance->SaveData();
        // The cup is closed before the chest is forgotten, so that no restart can find it unpaid and draw it again.
        CancelButton();
        prefs().remove(GameManager::kChestKey);
        return;
    }
    collectButton->interactable = true;
    textRecompensa->text = std::to_string(amountOf(currentRewards, indexInCurrentRewards));
    iconRecomensa->sprite = rewardIcons.at(indexInCurrentRewards);
    after(kConfettiDelay, [this] {
        if (!collecting_.running()) confetti->play();
    });
}

void TournamentController::CobrarRecompensa() {
    if (currentRewards == -1) PrepareNextRewardsPanel();
    if (collecting_.running() || indexInCurrentRewards == kCurrencyCount) return;
    collecting_ = startRoutine(DelaySalirMundial());
}

Routine TournamentController::DelaySalirMundial() {
    const Vec2 cofrePos = rectOf(*cofre).anchoredPosition();
    const Quat cofreRot = cofre->localRotation();
    const Vec3 cofreScale = cofre->localScale();
    collectButton->interactable = false;
    confetti->stop();
    cofre->require<Animation>().play();
    co_await seconds(kChestShakeSeconds);

    chestSparkles->object().setActive(true);
    chestSparkles->play();
    const TexturePtr closedLid = std::exchange(lid->sprite, tapaCofreAbierta);
    lid->rect().setAnchoredPosition({0, kLidOpenY});
    co_await seconds(kGapeSeconds);

    currentBurst().DoAnimacionCobrar();
    co_await seconds(kBurstSeconds);
    chestSparkles->stop();
    co_await seconds(kFadeSeconds);

    lid->sprite = closedLid;
    lid->rect().setAnchoredPosition({0, kLidClosedY});
    // Each currency is on the disk as soon as it is in the top bar, and the chest moves on to the next only after
    // that; the balance noted beforehand tells a restart in between whether this one was paid.
    float& balance = balanceOf(indexInCurrentRewards);
    keepChest({.bundle = currentRewards, .next = indexInCurrentRewards, .before = balance});
    balance += static_cast<float>(amountOf(currentRewards, indexInCurrentRewards));
    DataSaver::instance->SaveData();
    keepChest({.bundle = currentRewards, .next = indexInCurrentRewards + 1});
    TopBarControl::UpdateTopBar(true);
    cofre->require<Animation>().stop();
    co_await endOfFrame();

    rectOf(*cofre).setAnchoredPosition(cofrePos);
    cofre->setLocalRotation(cofreRot);
    cofre->setLocalScale(cofreScale);
    chestSparkles->object().setActive(false);
    ++indexInCurrentRewards;
    PrepareNextRewardsPanel();
}

} // namespace tc
