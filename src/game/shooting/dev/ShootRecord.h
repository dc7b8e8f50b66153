// Records a kick's flight from the swipe on, and plays it back on the same spot: the developer's replay.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class ShootRecord final : public Component {
public:
    /// A frame of the flight: the position and the turn in degrees, or the velocity and the spin.
    struct BallDataRecord {
        Vec3 speed;
        Vec3 angularSpeed;
    };

    inline static Ref<ShootRecord> share;

    bool shouldCapture = false;
    bool shouldReplay = false;
    /// Records the whole flight, not only until the ball nears the goal.
    bool fullRecord = false;
    float ballNearLimit = 1;
    std::vector<BallDataRecord> ballRecordPosRot;
    std::vector<BallDataRecord> ballRecordSpeed;
    /// The ball's position at the kick.
    Vec3 posBallReplay;

private:
    void awake() override { share = this; }
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

    void onNewTurn();
    void onShoot();

    std::size_t _index = 0;
};

/// The replay buttons.
class RecordDebug final : public Component {
public:
    void Replay();
    void StopReplay();

private:
    Routine replay();
};

} // namespace tc
