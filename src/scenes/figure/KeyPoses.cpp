/*
 * Stores a movement as separate lists of timed keys, one per body channel, and turns them into
 * stances at any moment. The constructor writes a full stance at 0 s, so no channel is ever empty,
 * and the reading code relies on that. Reading blends each channel between its neighbouring keys,
 * and the clips sample those stances as they play.
 */
#include "scenes/figure/KeyPoses.h"

namespace tc {

namespace {

/// The slope at a key between two stretches: flat at a turning point, and never steep enough to overshoot.
Vec3 easedSlope(Vec3 before, Vec3 after) {
    Vec3 slope;
    for (int i = 0; i < 3; ++i) {
        // The harmonic mean stays below twice the gentler rate: 1 and 3 give 1.5, 1 and 100 give
        // 1.98. The test also keeps the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

} // namespace

KeyPoses& KeyPoses::at(float seconds) {
    // An earlier time is ignored, which keeps every channel's keys sorted for the searches below.
    now_ = std::max(now_, seconds);
    return *this;
}

KeyPoses& KeyPoses::key(Channel channel, Vec3 value) {
    auto& keys = channels_.at(channel);
    // A second key at the same moment replaces the first, so a whole stance can be written and
    // then corrected in part. It also keeps times distinct, since `valueAt` divides by their
    // differences.
    if (!keys.empty() && keys.back().time == now_) keys.pop_back();
    keys.push_back({now_, value});
    return *this;
}

KeyPoses& KeyPoses::stance(const Stance& whole) {
    hips(whole.hips).pelvis(whole.pelvis).chest(whole.chest).head(whole.head);
    leftFoot(whole.leftFoot.at, whole.leftFoot.turn).rightFoot(whole.rightFoot.at, whole.rightFoot.turn);
    return leftHand(whole.leftHand.at, whole.leftHand.turn).rightHand(whole.rightHand.at, whole.rightHand.turn);
}

KeyPoses& KeyPoses::feet(Vec3 rightPlace, Vec3 rightTurn) {
    return rightFoot(rightPlace, rightTurn).leftFoot(rightPlace * Vec3{-1, 1, 1}, rightTurn * Vec3{1, -1, -1});
}

Vec3 KeyPoses::valueAt(Channel channel, float seconds) const {
    const auto& keys = channels_.at(channel);
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.end()) return keys.back().value;
    if (next == keys.begin()) return keys.front().value;

    const auto last = next - 1;
    const auto rate = [](auto from) { return (from[1].value - from->value) / (from[1].time - from->time); };
    const Vec3 leaving = last == keys.begin() ? Vec3{} : easedSlope(rate(last - 1), rate(last));
    const Vec3 arriving = next + 1 == keys.end() ? Vec3{} : easedSlope(rate(last), rate(next));
    const float span = next->time - last->time;
    const float t = (seconds - last->time) / span;
    // A cubic Hermite curve: a smooth step between the two keys, plus a term for the slopes that
    // vanishes at both ends.
    return lerp(last->value, next->value, t * t * (3 - 2 * t)) +
           (leaving * (1 - t) - arriving * t) * (span * t * (1 - t));
}

Vec3 KeyPoses::handAt(Channel channel, float seconds) const {
    // A hand swings round its shoulder rather than cutting the corner.
    const auto& keys = channels_.at(channel);
    const Vec3 straight = valueAt(channel, seconds);
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.end() || next == keys.begin()) return straight;
    const Key& last = next[-1];
    // Halfway from {0, -0.5, 0} to {0, 0, 0.5} the straight path is only 0.35 from the shoulder;
    // this puts the hand back at 0.5. Neighbouring keys must not lie exactly opposite each other,
    // or the direction is lost.
    return normalized(straight) *
           lerp(glm::length(last.value), glm::length(next->value), inverseLerp(last.time, next->time, seconds));
}

Stance KeyPoses::stanceAt(float seconds) const {
    const auto value = [&](Channel channel) { return valueAt(channel, seconds); };
    return {.hips = value(kHips),
            .pelvis = value(kPelvis),
            .chest = value(kChest),
            .head = value(kHead),
            .leftFoot = {value(kLeftFoot), value(kLeftFootTurn)},
            .rightFoot = {value(kRightFoot), value(kRightFootTurn)},
            .leftHand = {handAt(kLeftHand, seconds), value(kLeftHandTurn)},
            .rightHand = {handAt(kRightHand, seconds), value(kRightHandTurn)}};
}

MotionPtr KeyPoses::clip() const {
    // The motion keeps its own copy of the keys, so this object may change or go afterwards.
    return poseClip(length(), [keys = *this](float seconds) { return keys.stanceAt(seconds).toPose(); });
}

MotionPtr KeyPoses::mirroredClip() const {
    return poseClip(length(), [keys = *this](float seconds) { return keys.stanceAt(seconds).mirrored().toPose(); });
}

} // namespace tc
