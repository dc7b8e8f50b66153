/*
 * Moves the plain coin, diamond and heart icons. A ScatteringFlyer drifts towards a random point
 * until a timer ends that phase, then flies, lands and fades; its subclasses choose the rates in
 * start and the currency in credit. CoinMove has the flight without the scatter, and
 * LifeMoveToTarget is only a tween.
 */
#include "game/home/economy/Flyers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Tween.h"
#include "game/core/DataSaver.h"
#include "game/home/menus/TopBarControl.h"

namespace tc {

namespace {

constexpr float kScatterSeconds = 0.5F;

/// A whole number from `min` up to but never `max`.
float drawWhole(int min, int max) { return static_cast<float>(rng().range(min, max)); }

// The scale changes at a steady rate per second and stops at the given share of the target's own
// scale.
void scaleTowards(Object& icon, const Object& target, float share, float rate) {
    icon.setLocalScale(moveTowards(icon.localScale(), target.localScale() * share, rate * Time::delta()));
}

} // namespace

void ScatteringFlyer::launch(Vec2 offset, Scatter scatter, float flightSize) {
    prepos = {Vec2{object().position()} + offset, 0};
    scatter_ = scatter;
    flightSize_ = flightSize;
    // Time ends the scatter, not distance, because a slow icon may still be far from its scatter
    // point.
    after(kScatterSeconds, [this] { reached0 = true; });
}

void ScatteringFlyer::update() {
    if (!reached0) {
        object().setPosition(lerp(object().position(), prepos, scatter_.moveRate * Time::delta()));
        scaleTowards(object(), *Target, scatter_.size, scatter_.scaleRate);
        return;
    }
    scaleTowards(object(), *Target, flightSize_, speed - 26);
    // The step is taken before reached is tested, so a landed icon stays on its target while it
    // fades, yet pays only once.
    if (flyTowardsTarget((speed + 30) * Time::delta()) && !reached) {
        land();
        // The bar is refreshed after landing has credited the balance, so that it has the new
        // amount to show.
        TopBarControl::UpdateTopBar(true);
        onLanded();
    }
    if (reached) fade(1.07F);
}

void DiamondMove::start() {
    speed += drawWhole(1, 3);
    // A speed of 100 becomes 101 or 102, which makes moveRate 71 or 72 and scaleRate 87 or 88.
    launch({drawWhole(-2, 2), drawWhole(-5, 5)}, {.moveRate = speed - 30, .scaleRate = speed - 14, .size = 0.8F}, 0.5F);
}

bool DiamondMove::credit() const {
    DataSaver::instance->diamonds += PointsToGive;
    return true;
}

void DiamondMove::onLanded() {
    if (audioSource) audioSource->play();
}

void CoinMoveMenu::start() {
    speed += drawWhole(1, 9);
    // The rate is about 0.1 a second, so in the half second of scatter a coin covers only some 5%
    // of the way to its point.
    const float rate = 0.001F * speed;
    launch({drawWhole(-ExplosionRange, ExplosionRange), drawWhole(-ExplosionRange, ExplosionRange)},
           {.moveRate = rate, .scaleRate = rate, .size = 0.2F}, 0.2F);
}

bool CoinMoveMenu::credit() const {
    DataSaver::instance->coins += static_cast<float>(roundToInt(PointsToGive));
    return true;
}

void CoinMove::start() { speed += drawWhole(4, 9); }

void CoinMove::update() {
    scaleTowards(object(), *Target, 0.6F, speed);
    if (flyTowardsTarget(speed * Time::delta()) && !reached) {
        land();
        TopBarControl::UpdateTopBar(true);
    }
    if (reached) fade(1.1F);
}

bool CoinMove::credit() const {
    // The fraction is dropped: 12.9 points pay 12 coins here, while CoinMoveMenu rounds them to
    // 13.
    DataSaver::instance->coins += std::trunc(PointsToGive);
    return true;
}

void LifeMoveToTarget::start() {
    // The start position and size are captured once, but the target's position is read at each
    // step, so the heart follows a spot that moves.
    startRoutine(tween(0.5F, Ease::Linear, [this, from = object().position(), size = object().localScale()](float t) {
        object().setPosition(lerp(from, TargetPos->position(), t));
        object().setLocalScale(lerp(size, Vec3{1}, t));
    }));
}

} // namespace tc
