// Records the keeper's save, his pose and both arms frame by frame, and plays it back with the recorded kick.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class Animator;

/// The three bones of one arm, from the shoulder out.
struct ArmSystem {
    Ref<Object> bone1, bone2, bone3;
};

struct PositionRotationData {
    Vec3 pos;
    Quat rot;
};

struct BoneData {
    PositionRotationData bone1, bone2, bone3;

    BoneData(const Object& boneTr1, const Object& boneTr2, const Object& boneTr3)
        : bone1{boneTr1.localPosition(), boneTr1.localRotation()},
          bone2{boneTr2.localPosition(), boneTr2.localRotation()},
          bone3{boneTr3.localPosition(), boneTr3.localRotation()} {}
};

class GoalKeeperRecord final : public Component {
public:
    inline static Ref<GoalKeeperRecord> share;

    bool shouldCapture = false;
    bool shouldReplay = false;
    float ballNearLimit = 1;

    void Replay();
    void StopReplay();

private:
    void awake() override { share = this; }
    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    void OnShoot();
    void OnPreparedNextTurn();
    void DoReplay();
    void keeperMoves(bool moves) const;
    static void ApplyBoneRecordedData(const ArmSystem& solver, const BoneData& boneData);
    Routine Reset();

    Ref<Animator> _animatorGK;
    Ref<Object> _transGK;
    ArmSystem armLeft, armRight;
    std::vector<Vec3> positionGK;
    std::vector<BoneData> boneLeftRecord, boneRightRecord;
    std::vector<float> _deltaTimeRecord;
    /// The state that the keeper was in when the replay took over.
    std::string _currentState;
    float _timer = 0;
    std::size_t _index = 0;
};

} // namespace tc
