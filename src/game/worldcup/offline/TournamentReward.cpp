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

} // namespace

AnimacionCobrar& TournamentController::currentBurst() const {
    return *std::array{animMonedas, animCorazones, animFireballs}.at(indexInCurrentRewards);
}

void TournamentController::PrepareNextRewardsPanel() {
    if (currentRewards == -1) {
        currentRewards = rng().range(0, static_cast<int>(RandomRewards.size()));
        indexInCurrentRewards = 0;
    }
    while (indexInCurrentRewards < kCurrencyCount && amountOf(currentRewards, indexInCurrentRewards) == 0)
        ++indexInCurrentRewards;

    if (indexInCurrentRewards == kCurrencyCount) {
        popUpGanador->require<Animation>().play("CloseAnim");
        DataSaver::instance->SaveData();
        return CancelButton();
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
    // The cup is over before its first coin is paid, so that no restart can offer the chest, or the final, again;
    // and each currency is on the disk as soon as it is in the top bar.
    if (std::exchange(gameManager().dataMundial.mundialEmpezado, false)) GameManager::SaveDataMundial();
    const int amount = amountOf(currentRewards, indexInCurrentRewards);
    (*DataSaver::instance).*kBalances.at(indexInCurrentRewards) += static_cast<float>(amount);
    DataSaver::instance->SaveData();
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
