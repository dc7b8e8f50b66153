// Frames every kick the same way: from behind the ball, facing the goal's centre, and then gliding after the shot.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace tc {

class Camera;

class CameraManager final : public Component {
public:
    inline static Ref<CameraManager> share;
    inline static Event<> EventReset;
    inline static Event<> EventBeginIntroMovement;
    inline static Event<> EventEndIntroMovement;

    /// It has the `Camera` and a `SmoothLookAt`.
    Ref<Object> _cameraMain;
    Ref<Camera> _cameraMainComponent;
    /// The view from behind the goal, if the scene has one.
    Ref<Object> _cameraBack;
    /// Those whose field of view follows the screen's shape.
    std::vector<Ref<Camera>> _camerasMain;

    /// The match is over, and the camera stays where it is.
    bool StopResetting = false;
    int _FOVportrait = 40;
    int _FOVlandscape = 30;
    float yBackCamera = 1;
    /// Negative is behind the ball.
    float cameraMainDistanceToBall = -5;
    float cameraMainY = 2.5F;
    /// The glide ends at this share of the way from the goal to the spot, and at this height.
    float testXZ = 0.8F;
    float testY = 5;

    /// The pixels that the field of view spans: the screen's height, unless the screen is narrower than 9:16.
    static float framedHeight();

    void reset();
    void updateCameraFOV() const;
    void resetPosition() const;
    void MoveCameraWhenShoot();
    /// Flies in from the far end of the pitch to the pose of `target`.
    void introMovement(std::function<void()> callback, const Object& target);
    void turnOn() const { _cameraMain->setActive(true); }
    void turnOff() const { _cameraMain->setActive(false); }

private:
    void awake() override;
    void onEnable() override;
    void start() override { updateCameraFOV(); }

    bool _isCameraMoving = false;
    RoutineHandle _tweenCamera;
};

} // namespace tc
