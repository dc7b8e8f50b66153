// Sends the career's reward icons on their way, and knows how many have yet to land.
#pragma once

#include "engine/scene/World.h"

namespace tc {

class AudioSource;
class CoinToTarget;

class RewardFlight final : public Component {
public:
    /// Templates of a `CoinToTarget`.
    Template coinIcon;
    Template heartIcon;
    /// Used in turn, so that one landing does not cut off the sound of the one before.
    std::array<Ref<AudioSource>, 2> coinSounds;
    Ref<AudioSource> heartSound;

    /// A coin that pays `coins` into the balance when it lands.
    CoinToTarget& payCoin(const Object& from, Object& to, float coins);
    /// A coin that leaves the balance alone.
    void moveCoin(const Object& from, Object& to, std::function<void()> onLanding);
    /// A heart that leaves the balance alone.
    void moveHeart(const Object& from, Object& to, float speed, std::function<void()> onLanding = nullptr);

    Wait allLanded() const {
        return until([this] { return inFlight == 0; });
    }

private:
    CoinToTarget& launch(const Template& icon, const Object& from, Object& to);

    int inFlight = 0;
    int launched = 0;
};

} // namespace tc
