// The developer's sliders for the player's kick and for the computer's path shot.
#pragma once

#include "engine/scene/Object.h"
#include "game/shooting/ball/ShotPath.h"

namespace tc {

class Slider;
class Text;

class ShootDebug final : public Component {
public:
    Ref<Slider> _sliderVelocityZ, _sliderBallZ, _sliderBallX, _sliderBallControlLimit;
    Ref<Text> _labelSpeedZ, _labelBallZ, _labelBallX, _labelBallControlLimit;

    void onValueChanged_SpeedZ(float value);
    void onValueChanged_BallZ(float value);
    void onValueChanged_BallX(float value);
    void onValueChanged_BallControlLimit(float value);

private:
    void onEnable() override;
    void start() override;

    void OnChangeSpeedZ(float speed);
    void OnChangeBallLimit(float limit);
};

class ShootAIDebug final : public Component {
public:
    /// In metres, the heights that the y sliders run between.
    static constexpr float kYMiddleLow = 0.145F, kYMiddleHigh = 4.3F;
    static constexpr float kYEndLow = 0.145F, kYEndHigh = 3.5F;

    Ref<Text> _labelCurve, _labelYMiddle, _labelYEnd;
    Ref<Slider> _sliderCurveRange;

    /// 0 is left, 1 right, anything else both.
    void onValueChanged_Direction(int choice);
    void onValueChanged_CurveLevel(float value);
    void onValueChanged_Difficulty(float value);
    void OnToggle_Test(bool byUser);
    void onValueChanged_YMiddle(float value);
    void onValueChanged_YEnd(float value);
    void OnClick_Shoot();

private:
    void onEnable() override;
    /// Shows the heights that the ball starts with.
    void start() override;

    Direction _shootDirection = Direction::Both;
    float _curveLevel = 0;
    float _difficulty = 0.5F;
};

} // namespace tc
