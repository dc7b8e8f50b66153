// What the kick and the judge need of the modes that play on the pitch. Each mode's controller derives from one of
// these, and its scene hands it to `Shoot` and `GoalDetermine`; a pitch plays on without any of them.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tc {

class KickTutor : public Component {
public:
    /// A lesson is running.
    bool tutorial = false;

    /// Where the lesson wants the ball.
    virtual Vec3 GetPosition() = 0;
};

class ShootOut : public Component {
public:
    virtual void P1Shoot(bool goal) = 0;
    /// The computer's kick, whenever one of the player's is prepared.
    virtual void P2Shoot() = 0;
};

class MissionDisplay : public Component {
public:
    virtual void UpdateText() = 0;
};

class PrizeWheelShot : public Component {
public:
    virtual void EndTurn() = 0;
};

class OfflineMatch : public Component {
public:
    enum class turn { player, ia };

    turn turno = turn::player;
    int playerPoints = 0;
    int rivalPoints = 0;

    /// Whenever a kick is prepared, the first included.
    virtual void EndTurn() = 0;
    virtual bool IsEnded() const = 0;
    virtual void UpdateMarcador() = 0;
};

class OnlineMatch : public Component {
public:
    /// The player's streak, which multiplies the points shown and reported; 1 outside online matches.
    inline static int MultiplicadorOnline = 1;

    /// A touch has begun whose end the rival has not been sent.
    bool EmulationPending = false;

    /// The x and z that both players kick from next.
    virtual Vec2 sharedSpot() const = 0;
    virtual bool boardIsUp() const = 0;
    virtual bool IsMyTurn() const = 0;
    virtual bool WaitingForPlayer() const = 0;

    virtual void SendMouseBegin(Vec2 point) = 0;
    virtual void SendMouseMove(Vec2 point) = 0;
    virtual void SendMouseEnd() = 0;
    virtual void PuntosMarcados(int points) = 0;
    virtual void EndTurn() = 0;
};

/// Takes the finger over from `Shoot`, so that the player draws the ball's path.
class DrawnShot : public Component {
public:
    bool isShot = false;

    /// Runs for as long as the ball does, in place of the swipe.
    virtual Routine sampleTouches() = 0;
    virtual void EndTurn() = 0;
};

} // namespace tc
