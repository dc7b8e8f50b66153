// The parts of the scene "Level1". Each adds itself to the canvas, and wires itself to the level.
#pragma once

namespace tc {

class AfterGameScript;
class ContinueTimer;
class LevelManager;
class Object;
class RewardFlight;
struct Economy;
struct Pitch;

/// What the parts are built on.
struct LevelStage {
    Object& canvas;
    LevelManager& level;
    const Pitch& pitch;
    const Economy& economy;
};

/// "Score": the children "Points" and "Left".
Object& addScoreBar(const LevelStage& stage);
void addMissionLabel(const LevelStage& stage);
/// After the score bar and the fireball button, which it switches.
void addTutorial(const LevelStage& stage);
AfterGameScript& addResultWindow(const LevelStage& stage);
/// A lost match ends in `result`. Add it under that window.
void addTournament(const LevelStage& stage, AfterGameScript& result);

/// The window "Continue". The scene binds its `NoButt` to what follows a refusal.
ContinueTimer& addContinueOffer(Object& canvas, const Economy& economy);
RewardFlight& addRewardFlight(Object& holder);

} // namespace tc
