// The level being played. Its static members are the state that the whole pitch shares: they outlive the scene,
// and hold until the next level's controller sets them.
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class LevelManager final : public Component {
public:
    enum class GameMode { FreeKick, Penalti, Palo, Diana, BoxTakeDown, Circles, GoalSpot, Challenge };

    inline static Ref<LevelManager> Instance;
    /// 0 is the training level.
    inline static int LevelInt = 0;
    inline static GameMode LevelGameMode = GameMode::FreeKick;
    /// Shots left, or seconds when `Timer` is set.
    inline static float currShoots = 0;
    /// A kick has been prepared, and the level has yet to set the field for it.
    inline static bool shouldreset = false;
    /// The level counts points, not goals.
    inline static bool PointsOrGoals = true;
    inline static bool Timer = true;
    inline static bool Tournament = false;
    /// The level's points.
    inline static int totalGoals = 0;
    /// A fireball is armed.
    inline static bool SuperShoot = false;
    inline static float ballMultiplicator = 1;
    /// The fireball's factor.
    inline static float _multiplicador = 0;
    inline static bool gameDone = false;
    /// The ball has left the foot.
    inline static bool shooting = false;
    inline static bool Paused = false;
    /// An offline World Cup match is running.
    inline static bool noSeLoQueHago = false;
    /// The level is the daily shot at the prize wheel.
    inline static bool Ruleta = false;

    /// What points are multiplied by: the fireball's factor times the ball's.
    static float multiplicador() { return _multiplicador * ballMultiplicator; }
    static void setMultiplicador(float fireballFactor) { _multiplicador = fireballFactor; }
    static bool EsMundial() { return noSeLoQueHago; }
    static bool EsOnline();
    static bool Temporizador() { return Timer; }
    static void setTemporizador(bool timed) { Timer = timed; }

    /// The target board moves.
    bool DianaMobil = false;

    /// Shows the points, after every change of `totalGoals`.
    void UpdateBar();

private:
    void awake() override;
};

} // namespace tc
