/*
 * Builds coin and heart icons, sets how they fly, and counts those still in the air. Both kinds
 * pass through launch, which raises the count and hooks its lowering to the flight's own callback;
 * allLanded waits on that count. The callers differ in whether the balance changes and what runs
 * through addValue.
 */
#include "game/career/level/RewardFlight.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "game/home/economy/CoinToTarget.h"

namespace tc {

// The source must sit somewhere under a Canvas, as the result of that search is used unchecked.
CoinToTarget& RewardFlight::launch(const Template& icon, const Object& from, Object& to) {
    // Straight under the canvas, where no list clips it and no window scales it.
    Object& flyer = world().instantiate("Reward", icon, &from.getInParents<Canvas>()->object());
    flyer.setPosition(from.position());
    auto& flight = flyer.require<CoinToTarget>();
    flight.Target = to;
    ++inFlight;
    // This slot belongs to the count, so a caller's own landing code goes into addValue; replacing
    // it would leave allLanded waiting.
    flight.updateText = guarded(*this, [this] { --inFlight; });
    return flight;
}

CoinToTarget& RewardFlight::payCoin(const Object& from, Object& to, float coins) {
    CoinToTarget& coin = launch(coinIcon, from, to);
    coin.rewType = CoinToTarget::RewardType::Coin;
    coin.PointsToGive = coins;
    coin.speed = 250;
    coin.explosionSpeed = 6;
    coin.ExplosionRange = 5;
    coin.scaleToTargetSpeed = 0.035F;
    coin.audioSource = coinSounds.at(launched++ % 2);
    return coin;
}

// Borrows the look and sound of a paying coin, with a worth of 0 and the main value switched off.
void RewardFlight::moveCoin(const Object& from, Object& to, std::function<void()> onLanding) {
    CoinToTarget& coin = payCoin(from, to, 0);
    coin.addMainValue = false;
    coin.addValue = std::move(onLanding);
}

void RewardFlight::moveHeart(const Object& from, Object& to, float speed, std::function<void()> onLanding) {
    CoinToTarget& heart = launch(heartIcon, from, to);
    heart.rewType = CoinToTarget::RewardType::Heart;
    heart.addMainValue = false;
    heart.doFinalAnim = false;
    heart.speed = speed;
    heart.ExplosionRange = 0;
    heart.ExplosionDuration = 0;
    heart.scaleToTargetSpeed = 0.01F;
    heart.audioSource = heartSound;
    heart.addValue = std::move(onLanding);
}

} // namespace tc
