// A reward icon: it bursts out from where it is made, flies to a counter, and pays its share on arrival.
#pragma once

#include "engine/core/Math.h"
#include "game/home/economy/FlyingReward.h"

namespace tc {

class AudioSource;

class CoinToTarget final : public FlyingReward {
public:
    enum class RewardType { Coin, Diamond, Heart };

    RewardType rewType = RewardType::Coin;
    /// Where the spawner made it.
    Ref<Object> Source;
    /// Called on arrival, in this order, after the credit; not by an icon that never arrives.
    std::function<void()> addValue;
    std::function<void()> updateText;
    /// Clear it for an icon that is only show, or that pays through `addValue`.
    bool addMainValue = true;
    /// Grows as it fades.
    bool doFinalAnim = true;
    /// Optional; played on arrival.
    Ref<AudioSource> audioSource;

    float explosionSpeed = 7;
    /// World units.
    float ExplosionRange = 7;
    float ExplosionDuration = 0.5F;
    /// The share of the way to its final size that it covers in a frame.
    float scaleToTargetSpeed = 0.1F;

private:
    void start() override;
    void update() override;
    bool credit() const override;

    void burst() const;
    void fly();

    Vec3 prepos;
    bool reached0 = false;
};

} // namespace tc
