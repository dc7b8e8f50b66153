// A challenge as its author wrote it: a fixed run of kicks, and the goals that they must score.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/shooting/judge/Area.h"

namespace tc {

/// A hoop, a target, or nothing.
enum class REQUIREMENT_TYPE { ARO, DIANA, NONE };

struct Challenge {
    struct InspectorRequirement {
        REQUIREMENT_TYPE type = REQUIREMENT_TYPE::ARO;
        Vec3 positionReq = {};
        Vec3 rotationReq = {};
        float scale = 1;
    };

    struct PhaseInfoInspector {
        Vec3 ballPosition = {};
        Vec3 barrierPosition = {};
        /// Degrees.
        Vec3 barrierRotation = {};
        bool goalKeeper = true;
        bool wall = false;
        std::vector<InspectorRequirement> requirements = {};
    };

    struct ObjectiveInspector {
        Area area = Area::AnyArea;
        int totalGoals = 1;
        std::vector<REQUIREMENT_TYPE> requirement = {};
    };

    /// From 0.
    int levelNumber = 0;
    int numberOfPhases = 0;
    int currencyToEarn = 0;
    std::vector<ObjectiveInspector> objectives = {};
    std::vector<PhaseInfoInspector> phases = {};
};

/// From `content/tables/challenges.csv` and `challenge-kicks.csv`.
const std::vector<Challenge>& challengeTable();

/// A challenge's button.
class ChallengeLevelSetter final : public Component, public Challenge {
public:
    explicit ChallengeLevelSetter(Challenge challenge) : Challenge(std::move(challenge)) {}

    void LoadLevel() const;
};

} // namespace tc
