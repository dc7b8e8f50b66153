// A level that is defined on its own button, in place of its row of the table. The career's map uses none, but a
// designer may put one on any button to try a level out.
#pragma once

#include "engine/assets/Assets.h"
#include "game/career/LevelTable.h"

namespace tc {

class Image;
class LevelDetails;
class LevelSystem;

/// On a button named "Level (7)", its level is 7.
class LevelScriptMenu final : public Component, public LevelSettings {
public:
    struct Look {
        TexturePtr up;
        TexturePtr down;
    };

    bool locked = false;
    int Grade = 0;
    int starsGot = 0;
    /// The stage's trophies that count this tournament as won.
    int TournamentInt = 0;
    Look lockedLook;
    /// By grade.
    std::array<Look, kMaxStars + 1> looks;
    Ref<Image> UpPart;
    Ref<Image> DownPart;
    Ref<LevelDetails> Window;
    Ref<LevelSystem> toPaste;

    void CopyInfo() const;
    void SendData();

private:
    void awake() override;
    void start() override { startRoutine(UpdateLevels()); }
    Routine UpdateLevels();
    void showGrade(int grade);
    void wear(const Look& look) const;
    bool tournamentWon() const;
};

} // namespace tc
