// The pitch that every mode plays on: stadium, goal, ball, kicker, keeper, wall, targets, cameras and sounds, wired to
// one another. A scene builds it first, and then hands the ball and the judge its own controllers (see `Modes.h`).
// Which targets show is decided by `LevelManager::LevelGameMode`, as it stands once the creation hooks have run.
#pragma once

#include "scenes/figure/Defenders.h"
#include "scenes/pitch/BallLook.h"
#include "scenes/pitch/PitchTargets.h"

namespace tc {

class AudioSource;
class CameraManager;
class DemoShoot;
class GoalDetermine;
class ShootAI;
class stageManager;
class Text;
class World;

struct PitchOptions {
    /// A new turn follows each verdict by itself. Off for a mode that prepares its own.
    bool drivesTurns = true;
    /// Adds the view from behind the goal, for a player who keeps goal.
    bool backCamera = false;
};

struct Pitch {
    /// On the object "Ball_AI".
    ShootAI& ball;
    BallLook ballLook;
    /// `ball.Player` is his object.
    Footballer kicker;
    Outfit kickerOutfit;
    Keeper keeper;
    Wall& wall;
    GoalDetermine& judge;
    DemoShoot& turns;
    CameraManager& cameras;
    /// Its `Animator` has the bool "FlamesIn".
    Object& cameraFlames;
    PitchTargets targets;
    stageManager& stadium;
    /// The crowd's murmur.
    AudioSource& crowd;
    /// The kick's length, at the foot of a canvas that lies under all others.
    Text& distance;
};

Pitch buildPitch(World& world, const PitchOptions& options = {});

} // namespace tc
