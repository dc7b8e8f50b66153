// The kick. It turns an upward swipe into a shot, lets the finger bend the ball on its way, and prepares every turn.
//
// The ball's parent stands at the goal's centre and is turned to face from the spot to the goal, so in its frame x is
// sideways, y up and z the line of the kick. Along z the ball keeps its speed until something stops it.
#pragma once

#include "engine/scene/Object.h"
#include "game/shooting/Modes.h"
#include "game/shooting/judge/Area.h"

namespace tc {

class Camera;
class MyMultiSelection;
class RigidBody;
class TrailRenderer;

class Shoot : public Component {
public:
    inline static Ref<Shoot> share;
    /// The ball has been kicked, by whoever.
    inline static Event<> EventShoot;
    inline static Event<float> EventChangeSpeedZ;
    inline static Event<float> EventChangeBallZ;
    inline static Event<float> EventChangeBallX;
    inline static Event<float> EventChangeBallLimit;
    inline static Event<const Collision&> EventOnCollisionEnter;
    inline static Event<> EventDidPrepareNewTurn;

    Ref<RigidBody> _ball;
    Ref<Object> _ballTarget;
    Ref<Object> _ballShadow;
    Ref<TrailRenderer> _effect;
    /// The kicker, whose `Animator` has the bool "Shoot".
    Ref<Object> Player;

    // Whichever of these the scene has.

    /// The fireball's button, and the offer that opens when there is no fireball left.
    Ref<Object> SuperShot, Offer;
    Ref<KickTutor> MyTutObject;
    Ref<ShootOut> TournamentFightScript;
    Ref<OfflineMatch> mundialLM;
    Ref<OnlineMatch> mundialLMOnline;
    Ref<DrawnShot> simulation;
    Ref<PrizeWheelShot> ruleta;

    // The feel of a kick.

    /// Metres per second for a swipe across the whole screen: upwards, downwards and sideways.
    float factorUpConstant = 16.32F;
    float factorDownConstant = 5.76F;
    float factorLeftRightConstant = 15.04F;
    float factorLeftRightMultiply = 0.8F;
    /// The forward speed from the nearest and from the farthest spot.
    float _speedMin = 18;
    float _speedMax = 30;
    float _distanceMinZ = 16.5F;
    float _distanceMaxZ = 30;
    float _distanceMinX = -15;
    float _distanceMaxX = 15;
    /// The finger bends the ball until it is this near to the goal line.
    float _ballControlLimit = 0;

    /// Where the kicker stands in the camera's frame, and the height he is then put at.
    Vec3 relativePosPlayer{-1.2F, -2.35F, 4.8F};
    float PlayerY = -0.05F;
    float CamAnimSpeed = 3;
    /// How far behind its place the camera comes to rest.
    float ExtraDistanceZoom = 1.75F;

    // The turn.

    bool _enableTouch = false;
    bool _isInTutorial = false;
    /// The ball has been kicked.
    bool _isShoot = false;
    /// The ball has been neither judged nor blocked.
    bool _isShooting = true;
    float _zVelocity = 24;
    /// The spot as it was asked for; some modes put the ball elsewhere.
    float BallPositionX = 0;
    float BallPositionZ = -22;
    /// Where the camera stood before it was pulled back.
    Vec3 CamOriginalPos;
    /// Where the kicker was put, and where the camera's marker "PlayerFinalPos" then was.
    Vec3 StartWorldPos, PlayerFinalPos;
    /// For the modes that sample the finger themselves.
    Vec2 LastMouseBeginPos, LastMousePos;
    bool touchBegin = false;
    bool turnEnded = false;

    /// Prepares a turn, on a random spot or on this one.
    virtual void reset();
    virtual void reset(float x, float z);
    /// Places the kicker at once.
    void SetPlayerPos();
    /// Places the kicker and starts the camera's dolly, late in this frame, when the camera has found its place.
    void PlayerPosReset(bool endTurn);

    // One swipe, in pixels.
    void mouseBegin(Vec2 pos);
    void mouseMove(Vec2 pos);
    void mouseEnd() {}
    void CheckMousePositions();
    void calculateFactors();

    void enableTouch() { _enableTouch = true; }
    /// At the end of the frame.
    void disableTouch();
    bool IsShoot() const { return _isShoot; }
    bool IsShooting() const { return _isShooting; }
    /// The lessons give back the fireballs that they teach, so an armed one there has cost the stock nothing.
    bool inTutorial() const { return MyTutObject && MyTutObject->tutorial; }
    /// A swipe would kick the ball now.
    virtual bool awaitsKick() const;
    /// The camera is still on its way to the new spot.
    bool dollying() const { return placementDue_ || dolly_.running(); }

    /// Arms a fireball, or puts the armed one back.
    void EnableSuperShoot() const;
    static void ConsumeSuperShot();

    void onCollisionEnter(const Collision& collision) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void start() override;
    void update() override;

    /// The ball's velocity in its parent's frame.
    Vec3 flight() const;
    void setFlight(Vec3 velocity) const;
    void swingLeg(bool swings) const;

    Ref<Object> _ballParent;
    /// On the shot's own object.
    Ref<MyMultiSelection> _multiSelection;

private:
    friend class TestingScript;

    void fixedUpdate() override;
    void lateUpdate() override;

    bool computersTurn() const;
    void readFinger();
    void tryKick(Vec2 swipe);
    void kick(Vec3 velocity);
    void bend(Vec2 move);
    void holdForwardSpeed() const;
    Routine sampleOnline();
    void sampleOnlineTouch();

    void bookTurn() const;
    void placeBall(float x, float z) const;
    Vec3 spotFor(float x, float z) const;
    void finishPlacement();
    Routine dollyIn();
    Routine stopTouchAtEndOfFrame();

    Ref<Camera> _mainCam;
    Size screen_;
    /// Pixels of swipe that make a kick.
    float minDistance = 100;
    /// Metres per second for each pixel.
    float factorUp = 0;
    float factorDown = 0;
    float factorLeftRight = 0;
    Vec2 beginPos, _curPos;
    bool _canControlBall = false;
    bool swiping_ = false;
    bool touchIsOnInterface_ = false;
    bool placementDue_ = false;
    bool endTurnDue_ = false;
    /// The ball has stood on a spot since the scene began.
    bool placed_ = false;
    RoutineHandle dolly_;
};

} // namespace tc
