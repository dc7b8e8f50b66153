#pragma once

#include "game/career/challenge/ChallengeLevelSetter.h"

namespace tc {

/// Something that the ball must pass or hit during a kick of a challenge.
class ILevelRequirement {
public:
    virtual ~ILevelRequirement() = default;

    virtual void SetRequirement() = 0;
    virtual bool RequirementDone() const = 0;
    virtual void BallPassedReq() = 0;
    virtual void ResetRequirement() = 0;
    virtual void RestartRequirement() = 0;

    virtual Vec3 GetPosition() const = 0;
    virtual Vec3 GetRotation() const = 0;
    virtual float GetScale() const = 0;
    virtual void SetPosition(Vec3 pos) = 0;
    virtual void SetRotation(Vec3 rot) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void SetType(REQUIREMENT_TYPE type) = 0;
    virtual REQUIREMENT_TYPE GetType() const = 0;
};

} // namespace tc
