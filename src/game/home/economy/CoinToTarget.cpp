/*
 * Runs a reward icon through three phases on each frame's update: a burst for a fixed time, the
 * flight, and a fade once it has landed. The timer in start ends the burst, and the arrival in fly
 * pays through the base class, which calls credit.
 */
#include "game/home/economy/CoinToTarget.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

void CoinToTarget::start() {
    // With a speed of 100 this gives 70 to 130, so icons made together arrive apart.
    speed *= rng().range(0.7F, 1.3F);
    const Vec3 from = object().position();
    prepos = {from.x + rng().range(-ExplosionRange, ExplosionRange),
              from.y + rng().range(-ExplosionRange, ExplosionRange), 0};
    after(ExplosionDuration, [this] {
        reached0 = true;
        // Under the target's parent both local scales are measured alike, which fly needs to
        // shrink the icon to a fifth of the target's scale.
        object().setParent(Target->parent());
    });
}

void CoinToTarget::update() {
    if (!reached0) {
        burst();
    } else if (!reached) {
        fly();
    }
    // This is no else branch, so the fade begins in the very frame in which the icon lands.
    if (reached) fade(doFinalAnim ? 1.05F : 1);
}

void CoinToTarget::burst() const {
    const float step = explosionSpeed * Time::delta();
    object().setPosition(lerp(object().position(), prepos, step));
    object().setLocalScale(moveTowards(object().localScale(), Vec3{1.5F}, step));
}

void CoinToTarget::fly() {
    const float step = speed * Time::delta();
    object().setLocalScale(lerp(object().localScale(), Target->localScale() * 0.2F, scaleToTargetSpeed));
    object().setEuler(moveTowards(object().euler(), Vec3{0}, step));
    if (!flyTowardsTarget(step)) return;

    // Landing credits the balance, so it has to come before the top bar is refreshed.
    land();
    if (addMainValue) TopBarControl::UpdateTopBar(false);
    if (addValue) addValue();
    if (updateText) updateText();
    if (audioSource) audioSource->play();
}

bool CoinToTarget::credit() const {
    // Answering false also makes the base class skip its save.
    if (!addMainValue) return false;
    DataSaver& player = *DataSaver::instance;
    const auto amount = static_cast<float>(roundToInt(PointsToGive));
    switch (rewType) {
    case RewardType::Coin: player.coins += amount; break;
    case RewardType::Diamond: player.diamonds += amount; break;
    case RewardType::Heart:
        player.hearts += amount;
        player.energy.SetEnergy(static_cast<int>(player.hearts), static_cast<int>(player.maxHearts));
        break;
    }
    return true;
}

} // namespace tc
