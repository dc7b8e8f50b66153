/*
 * Compares the ball's z with the goal: before the near side its progress is judged, beyond it the
 * ball is either in the goal or on a timer. That timer is never set back, so time spent outside
 * adds up over the shot.
 */
#include "game/shooting/judge/ShotWatch.h"

#include <utility>

namespace tc {

namespace {

constexpr float kOutSeconds = 1;
constexpr float kStalledSeconds = 1;
constexpr float kFailingSeconds = 0.5F;
constexpr float kSpentSpeedSquared = 60;
/// Metres to the side beyond which a ball that is still drifting outwards has no hope.
constexpr float kHopelesslyWide = 10;

bool inside(const Bounds& goal, Vec3 ball) {
    return ball.z <= goal.max.z && ball.x > goal.min.x && ball.x < goal.max.x && ball.y > goal.min.y &&
           ball.y < goal.max.y;
}

} // namespace

ShotWatch::Sight ShotWatch::look(const Bounds& goal, Vec3 ball, Vec3 velocity, float elapsed) {
    // Stored first, because fallsShort() reads the new position from _posCur and needs the old one
    // beside it.
    const Vec3 before = std::exchange(_posCur, ball);
    if (ball.z < goal.min.z) {
        return fallsShort(before, lengthSquared(velocity), elapsed) ? Sight::MissedShort : Sight::Flying;
    }
    if (inside(goal, ball)) return Sight::Goal;
    secondsOut_ += elapsed;
    return secondsOut_ > kOutSeconds ? Sight::MissedOut : Sight::Out;
}

bool ShotWatch::fallsShort(Vec3 before, float speedSquared, float elapsed) {
    if (_posCur.z <= before.z) {
        secondsStalled_ += elapsed;
        return secondsStalled_ > kStalledSeconds;
    }
    secondsStalled_ = 0;
    const float aside = std::abs(_posCur.x);
    // A squared speed of 60 is about 7.7. A faster ball fails only while drifting out, as from
    // 10.8 to 11 aside.
    const bool failing = speedSquared < kSpentSpeedSquared || (aside > kHopelesslyWide && aside > std::abs(before.x));
    secondsFailing_ = failing ? secondsFailing_ + elapsed : 0;
    return secondsFailing_ > kFailingSeconds;
}

} // namespace tc
