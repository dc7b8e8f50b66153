// The simpler icons that fly to the top bar. Each counts the bar up as it lands.
#pragma once

#include "engine/core/Math.h"
#include "game/home/economy/FlyingReward.h"

namespace tc {

class AudioSource;

/// A flyer that first drifts apart from its fellows for half a second.
class ScatteringFlyer : public FlyingReward {
protected:
    /// The scatter phase: how fast it nears its scatter point and its size, and that size as a share of the target's.
    struct Scatter {
        float moveRate;
        float scaleRate;
        float size;
    };

    /// `flightSize` is a share of the target's size too.
    void launch(Vec2 offset, Scatter scatter, float flightSize);
    virtual void onLanded() {}

private:
    void update() override;

    Vec3 prepos;
    Scatter scatter_{};
    float flightSize_ = 1;
    bool reached0 = false;
};

class DiamondMove final : public ScatteringFlyer {
public:
    /// Optional; played on arrival.
    Ref<AudioSource> audioSource;

private:
    void start() override;
    bool credit() const override;
    void onLanded() override;
};

class CoinMoveMenu final : public ScatteringFlyer {
public:
    /// World units.
    int ExplosionRange = 5;

private:
    void start() override;
    bool credit() const override;
};

/// Flies straight away.
class CoinMove final : public FlyingReward {
    void start() override;
    void update() override;
    bool credit() const override;
};

/// Glides a heart onto a spot. It pays nothing.
class LifeMoveToTarget final : public Component {
public:
    Ref<Object> TargetPos;

private:
    void start() override;
};

} // namespace tc
