// From the places of hands and feet to the turn of every bone. The right limbs are solved; the left are the right
// limbs of the stance's mirror image.
#include "scenes/figure/Bones.h"
#include "scenes/figure/KeyPoses.h"

namespace tc {

namespace {

using namespace bone;

const Vec3 kFlipPlace{-1, 1, 1};
const Vec3 kFlipTurn{1, -1, -1};

Quat mirrorImage(Quat turn) { return {turn.w, turn.x, -turn.y, -turn.z}; }
Quat relative(Quat parent, Quat child) { return glm::conjugate(parent) * child; }
Vec3 between(Index from, Index to) { return jointOf(to) - jointOf(from); }

/// The turns of a limb's two bones, in the frame that its goal is given in.
struct Limb {
    Quat upper;
    Quat lower;
};

/// The middle joint is a hinge that points to `bend`, and pointed to `bendAtRest` when the limb was straight.
Limb reach(Index upper, Vec3 goal, Vec3 bend, Vec3 bendAtRest) {
    const auto lower = static_cast<Index>(upper + 1);
    const Vec3 first = between(upper, lower);
    const Vec3 second = between(lower, static_cast<Index>(upper + 2));
    const float a = glm::length(first);
    const float b = glm::length(second);
    const float distance = std::clamp(glm::length(goal), 0.1F, a + b - 1e-3F);
    const Vec3 direction = normalized(goal);
    const Vec3 hinge = normalized(glm::cross(direction, bend));

    const float along = (a * a - b * b + distance * distance) / (2 * distance);
    const Vec3 joint =
        direction * along + glm::cross(hinge, direction) * std::sqrt(std::max(a * a - along * along, 0.0F));
    const auto aim = [&](Vec3 atRest, Vec3 now) {
        return lookRotation(now, glm::cross(hinge, now)) * glm::conjugate(lookRotation(atRest, bendAtRest));
    };
    return {aim(first, joint), aim(second, direction * distance - joint)};
}

void poseRightLeg(const Stance& stance, Pose& pose) {
    const FootPlace& place = stance.rightFoot;
    const Quat pelvis = fromEuler(stance.pelvis);
    const Quat heading = angleAxis(place.turn.y, kUp);
    const Quat foot = heading * angleAxis(place.turn.z, kForward) * angleAxis(place.turn.x, kRight);
    const Vec3 toes = place.at + heading * (jointOf(kRightToes) * Vec3{0, 1, 1});
    const Vec3 goal =
        toes - foot * between(kRightFoot, kRightToes) - stance.hips - pelvis * between(kHips, kRightThigh);

    // The knee points halfway between where the pelvis and the foot do.
    const Vec3 kneeAxis = pelvis * kRight + foot * kRight;
    const Limb leg = reach(kRightThigh, goal, glm::cross(goal, kneeAxis), kForward);
    pose.rotations[kRightThigh] = relative(pelvis, leg.upper);
    pose.rotations[kRightShin] = relative(leg.upper, leg.lower);
    pose.rotations[kRightFoot] = relative(leg.lower, foot);
    const float onGround = inverseLerp(0.06F, 0, place.at.y);
    pose.rotations[kRightToes] = angleAxis(-std::clamp(place.turn.x, 0.0F, 60.0F) * onGround, kRight);
}

void poseRightArm(const HandPlace& place, Pose& pose) {
    // The collarbone follows a hand that goes up or forward, which keeps the shoulder round.
    const Vec3 direction = normalized(place.at);
    const Quat shoulder = fromEuler({0, -14 * place.at.z / 0.55F, 27 * inverseLerp(-0.25F, 0.5F, place.at.y) - 2});

    // Carried round by way of a reach out to the side, so that the elbow has no place at which it flips.
    const Vec3 atRest = normalized(between(kRightArm, kRightHand));
    const Vec3 outwards = normalized({0.8F, -0.4F, 0.45F});
    const Vec3 elbow = angleAxis(place.turn.x, direction) * fromToRotation(outwards, direction) *
                       fromToRotation(atRest, outwards) * -kForward;

    const Limb arm = reach(kRightArm, place.at, elbow, -kForward);
    const Quat halfTwist = angleAxis(place.turn.y / 2, atRest);
    pose.rotations[kRightShoulder] = shoulder;
    pose.rotations[kRightArm] = relative(shoulder, arm.upper);
    pose.rotations[kRightForearm] = relative(arm.upper, arm.lower) * halfTwist;
    pose.rotations[kRightHand] = halfTwist * angleAxis(place.turn.z, kForward);
}

Pose withRightLimbs(const Stance& stance) {
    Pose pose;
    poseRightLeg(stance, pose);
    poseRightArm(stance.rightHand, pose);
    return pose;
}

} // namespace

Stance Stance::mirrored() const {
    const auto flipped = [](const FootPlace& foot) { return FootPlace{foot.at * kFlipPlace, foot.turn * kFlipTurn}; };
    return {hips * kFlipPlace,  pelvis * kFlipTurn, chest * kFlipTurn, head * kFlipTurn,
            flipped(rightFoot), flipped(leftFoot),  rightHand,         leftHand};
}

Stance Stance::moved(Vec3 offset) const {
    Stance there = *this;
    for (Vec3* place : {&there.hips, &there.leftFoot.at, &there.rightFoot.at}) *place += offset;
    return there;
}

Pose Stance::toPose() const {
    Pose pose = withRightLimbs(*this);
    const Pose image = withRightLimbs(mirrored());
    for (int left = kLeftShoulder; left < kRightShoulder; ++left) {
        pose.rotations.at(left) = mirrorImage(image.rotations.at(left + kSideStride));
    }

    pose.offset = hips - jointOf(kHips);
    pose.rotations[kHips] = fromEuler(pelvis);
    const Quat halfBow = fromEuler(chest / 2.0F);
    pose.rotations[kSpine] = pose.rotations[kChest] = halfBow;
    const Quat look = relative(pose.rotations[kHips] * halfBow * halfBow, fromEuler(head));
    pose.rotations[kNeck] = pose.rotations[kHead] = slerp({}, look, 0.5F);
    return pose;
}

} // namespace tc
