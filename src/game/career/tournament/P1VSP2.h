// One match of a tournament level: five shots a side, and five more after a draw. The computer's are dice rolls.
#pragma once

#include "engine/assets/Assets.h"
#include "game/shooting/Modes.h"

#include <array>

namespace tc {

class Image;
class LevelManager;
class TournamentScript;

class P1VSP2 final : public ShootOut {
public:
    static constexpr int kShots = 5;
    enum Marker { kNotTaken, kMissed, kScored };
    using Markers = std::array<Ref<Image>, kShots>;

    /// Percent of the computer's shots that score.
    int chances = 50;
    Markers P1Goals;
    Markers P2Goals;
    /// By `Marker`.
    std::array<TexturePtr, 3> Balls;
    /// The panels of a won round, a won final and a lost match.
    Ref<Object> Continue;
    Ref<Object> Reward;
    Ref<Object> YouLose;
    Ref<LevelManager> lvlManager;
    Ref<TournamentScript> TableTournament;

    void P1Shoot(bool goal) override;
    /// At every kick's preparation; the first only arms the computer.
    void P2Shoot() override;
    void ClearInfor();

private:
    void mark(Image& marker, bool goal) const;
    void CheckVictory();

    int p1Shoots = 0;
    int p2Shoots = -1;
    int p1gols = 0;
    int p2gols = 0;
};

} // namespace tc
