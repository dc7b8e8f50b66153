// The challenge in play, and how far the player has come in it. It outlives scene loads; a later copy removes itself.
#pragma once

#include "game/career/challenge/ILevelRequirement.h"

#include <string>

namespace tc {

class ChallengeLevelSettings final : public Component {
public:
    struct PhaseInfo {
        std::vector<std::shared_ptr<ILevelRequirement>> reqs = {};
        Vec3 ballPosition = {};
        Vec3 barrierPosition = {};
        Quat barrierRotation = {};
        bool goalKeeper = true;
        bool goalReq = true;
        bool wall = false;
    };

    struct Objective {
        int totalGoals = 1;
        Area area = Area::AnyArea;
        std::vector<REQUIREMENT_TYPE> requirements = {};
        int currentGoals = 0;

        bool isDone() const { return currentGoals >= totalGoals; }
        bool isServedBy(Area goalArea) const;
        /// In Spanish, whatever the player's language: the authors' form, which the level files and the log keep.
        std::string ToString() const;
        /// In the player's language, for the screen.
        std::string describe() const;
    };

    static constexpr int kCurrentPhase = -1;

    inline static Ref<ChallengeLevelSettings> Instance;

    int levelNumber = 0;
    int numberOfPhases = 0;
    int goalsNeeded = 0;
    int currencyToEarn = 0;
    int bonusEarned = 0;
    /// Kicks taken.
    int currentPhase = 0;
    std::vector<PhaseInfo> phases;
    std::vector<Objective> objectives;

    /// False, with a logged error, for a level that has fewer phases than it claims.
    bool SetLevel(const Challenge& set);
    void CheckObjective(Area area);
    bool IsLevelComplete() const;
    void ResetChallenge();
    void PassPhase() { ++currentPhase; }
    void AddTry() { --currentPhase; }

    /// For reading and for authoring.
    PhaseInfo& phase(int index = kCurrentPhase) { return phases.at(index == kCurrentPhase ? currentPhase : index); }
    /// Under the pitch, for a phase without a wall.
    Vec3 GetBarrierPosition();
    bool NeedsGoal();
    bool CheckLevelRequirements();
    void SetRequirements(int index = kCurrentPhase);
    void RestartRequirements(int index = kCurrentPhase);
    void InitializePhases();
    void AddBonus() { bonusEarned += 100; }
    void ResetBonus(bool isRepeat) { bonusEarned = isRepeat ? bonusEarned : 0; }

private:
    void awake() override;
};

} // namespace tc
