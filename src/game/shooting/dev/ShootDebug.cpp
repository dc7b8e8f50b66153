/*
 * Maps slider values from 0 to 1 onto the ranges of the ball and its computer shooter, and maps
 * their change events back onto the sliders. The player's side writes straight into the shared
 * Shoot object. On the computer's side the two heights are also written at once, but direction,
 * curve level and difficulty wait in this component until OnClick_Shoot passes them on.
 */
#include "game/shooting/dev/ShootDebug.h"

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shooting/Field.h"
#include "game/shooting/ball/ShootAI.h"
#include "game/shooting/sound/SoundManager.h"

#include <fmt/format.h>

namespace tc {

namespace {

/// Where a slider at its left end puts the ball: the edge of the box.
constexpr float kPenaltyBoxZ = -16.5F;

void show(const Ref<Text>& label, float metres) {
    // Pads with zeros to five characters before the unit, so 7.5 reads 07.50m. A minus sign counts
    // towards the width.
    if (label) label->text = fmt::format("{:05.2f}m", metres);
}

void slide(const Ref<Slider>& slider, float value) {
    if (slider) slider->setValue(value);
}

} // namespace

void ShootDebug::onEnable() {
    Shoot::EventChangeSpeedZ.subscribe(whileEnabled(), [this](float speed) { OnChangeSpeedZ(speed); });
    Shoot::EventChangeBallLimit.subscribe(whileEnabled(), [this](float limit) { OnChangeBallLimit(limit); });
    // These two hit sounds are tied to this component: it plays them only while it is enabled.
    Shoot::EventOnCollisionEnter.subscribe(whileEnabled(), [](const Collision& collision) {
        const std::string& tag = collision.other.object().tag;
        if (tag == tags::kWall) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Player_Wall);
        if (tag == tags::kNet) SoundManager::share->playSoundSFX(SOUND_NAME::Ball_Hit_Net);
    });
}

void ShootDebug::start() {
    // Both position sliders start in the middle of their range.
    slide(_sliderBallZ, 0.5F);
    slide(_sliderBallX, 0.5F);
}

void ShootDebug::OnChangeSpeedZ(float speed) {
    const Shoot& shot = *Shoot::share;
    // The inverse of the lerp in onValueChanged_SpeedZ: with limits of 20 and 40, a speed of 30
    // puts the slider at 0.5. A change to one mapping needs the same change in the other.
    slide(_sliderVelocityZ, (speed - shot._speedMin) / (shot._speedMax - shot._speedMin));
    show(_labelSpeedZ, shot._zVelocity);
}

void ShootDebug::onValueChanged_SpeedZ(float value) {
    Shoot& shot = *Shoot::share;
    shot._zVelocity = lerp(shot._speedMin, shot._speedMax, value);
    show(_labelSpeedZ, shot._zVelocity);
}

void ShootDebug::onValueChanged_BallZ(float value) {
    Shoot& shot = *Shoot::share;
    // The left end is a case of its own because truncation would lose the half metre of 16.5.
    // Elsewhere the distance is cut to whole metres and then negated: between 16 and 30, a slider
    // at 0.1 gives 17.4, then 17, then -17.
    shot.BallPositionZ = value == 0 ? kPenaltyBoxZ : -std::trunc(lerp(shot._distanceMinZ, shot._distanceMaxZ, value));
    show(_labelBallZ, shot.BallPositionZ);
}

void ShootDebug::onValueChanged_BallX(float value) {
    Shoot& shot = *Shoot::share;
    // Truncation goes towards zero, so the ball lands on whole metres nearer the middle: 2.7
    // becomes 2 and -2.7 becomes -2.
    shot.BallPositionX = std::trunc(lerp(shot._distanceMinX, shot._distanceMaxX, value));
    show(_labelBallX, shot.BallPositionX);
}

void ShootDebug::OnChangeBallLimit(float limit) {
    // Dividing by 10 matches the 0 to 10 range in onValueChanged_BallControlLimit, so a limit of 4
    // puts the slider at 0.4.
    slide(_sliderBallControlLimit, limit / 10);
    if (_labelBallControlLimit) _labelBallControlLimit->text = fmt::format("{}", limit);
}

void ShootDebug::onValueChanged_BallControlLimit(float value) {
    Shoot::share->_ballControlLimit = lerp(0.0F, 10.0F, value);
    if (_labelBallControlLimit) _labelBallControlLimit->text = fmt::format("{:.2f}", Shoot::share->_ballControlLimit);
}

void ShootAIDebug::onEnable() {
    ShootAI::EventChangeCurveRange.subscribe(whileEnabled(), [this](float range) {
        const ShootAI& ball = *ShootAI::shareAI;
        // Places the curve between its two extremes: _maxLeft is the slider's left end, _maxRight
        // its right end, and a range halfway between them gives 0.5.
        if (_sliderCurveRange) _sliderCurveRange->setValue((range - ball._maxLeft) / (ball._maxRight - ball._maxLeft));
        if (_labelCurve) _labelCurve->text = fmt::format("{:.4f}", range);
    });
}

void ShootAIDebug::start() {
    const ShootAI& ball = *ShootAI::shareAI;
    if (_labelYMiddle) _labelYMiddle->text = fmt::format("{:.2f}", ball.yMiddle);
    if (_labelYEnd) _labelYEnd->text = fmt::format("{:.2f}", ball.yEnd);
}

void ShootAIDebug::onValueChanged_Direction(int choice) {
    _shootDirection = choice == 0 ? Direction::Left : choice == 1 ? Direction::Right : Direction::Both;
}

void ShootAIDebug::onValueChanged_CurveLevel(float value) { _curveLevel = value; }
void ShootAIDebug::onValueChanged_Difficulty(float value) { _difficulty = value; }
void ShootAIDebug::OnToggle_Test(bool byUser) { ShootAI::shareAI->willBeShootByUser = byUser; }

void ShootAIDebug::onValueChanged_YMiddle(float value) {
    ShootAI& ball = *ShootAI::shareAI;
    // Halfway along, the slider gives 0.145 + 0.5 * 4.155, about 2.22 metres.
    ball.yMiddle = lerp(kYMiddleLow, kYMiddleHigh, value);
    if (_labelYMiddle) _labelYMiddle->text = fmt::format("{:.2f}", ball.yMiddle);
}

void ShootAIDebug::onValueChanged_YEnd(float value) {
    ShootAI& ball = *ShootAI::shareAI;
    // The end of the path has a lower ceiling than its middle, so the same halfway slider gives
    // about 1.82 metres here.
    ball.yEnd = lerp(kYEndLow, kYEndHigh, value);
    if (_labelYEnd) _labelYEnd->text = fmt::format("{:.2f}", ball.yEnd);
}

// Without any earlier choice this shoots with the defaults: both directions, a curve level of 0
// and a difficulty of 0.5.
void ShootAIDebug::OnClick_Shoot() { ShootAI::shareAI->shoot(_shootDirection, _curveLevel, _difficulty); }

} // namespace tc
