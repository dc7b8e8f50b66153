/*
 * Builds a skeleton as a tree of objects and carries poses in and out of it. A pose holds local
 * rotations and the first bone's offset, so the other bones keep their distances from their
 * parents. `blend` works on poses alone, while `reachWithTwoBones` turns the objects directly and
 * so belongs after `setPose`, which would overwrite its result.
 */
#include "engine/animation/Rig.h"

#include <stdexcept>

namespace tc {

Pose blend(const Pose& from, const Pose& to, float t) {
    Pose mixed{.offset = lerp(from.offset, to.offset, t)};
    for (std::size_t i = 0; i < kMaxBones; ++i) {
        const Quat& a = from.rotations[i];
        const Quat& b = to.rotations[i];
        // A quaternion and its negative are the same turn, so the sign is flipped where needed to
        // go the short way round. Equal rotations, such as the slots beyond the skeleton's bones,
        // skip the arithmetic.
        mixed.rotations[i] = a == b ? a : glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
    }
    return mixed;
}

Rig::Rig(std::shared_ptr<const Skeleton> skeleton) : skeleton_(std::move(skeleton)) {
    const auto& bones = skeleton_->bones;
    // Poses have a fixed number of slots and `pose` reads bone 0 unasked, so both limits must
    // hold.
    if (bones.empty() || bones.size() > kMaxBones) throw std::length_error{"a skeleton has too few or too many bones"};
    for (const Skeleton::Bone& each : bones) {
        const bool first = each.parent < 0;
        // The parent's object must exist by now, hence the rule that parents come earlier. With no
        // turns at rest, a local position is a plain difference: a joint at height 1.5 under one
        // at 1 sits 0.5 up.
        Object& above = first ? object() : bone(each.parent);
        bones_.emplace_back(above.addChild(each.name, first ? each.joint : each.joint - bones[each.parent].joint));
    }
}

Object& Rig::bone(std::string_view name) const {
    const auto& bones = skeleton_->bones;
    // A name not found gives an index one past the end, for which `at` throws.
    return bone(static_cast<int>(std::ranges::find(bones, name, &Skeleton::Bone::name) - bones.begin()));
}

Pose Rig::pose() const {
    Pose now{.offset = bone(0).localPosition() - skeleton_->bones.front().joint};
    for (std::size_t i = 0; i < bones_.size(); ++i) now.rotations[i] = bones_[i]->localRotation();
    return now;
}

void Rig::setPose(const Pose& pose) {
    bone(0).setLocalPosition(skeleton_->bones.front().joint + pose.offset);
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i]->setLocalRotation(pose.rotations[i]);
}

std::vector<Mat4> Rig::skinMatrices() const {
    std::vector<Mat4> matrices(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        matrices[i] = bones_[i]->matrix();
        // Same as first moving the joint to the origin and then applying the bone's matrix, so a
        // vertex at the joint lands on the bone.
        matrices[i][3] = matrices[i] * Vec4{-skeleton_->bones[i].joint, 1};
    }
    return matrices;
}

void reachWithTwoBones(Object& tip, Vec3 goal, float weight, Vec3 bendTowards) {
    Object* lower = tip.parent();
    Object* upper = lower ? lower->parent() : nullptr;
    if (!upper || weight <= 0) return;

    const Vec3 base = upper->position();
    const float upperLength = glm::distance(base, lower->position());
    const float lowerLength = glm::distance(lower->position(), tip.position());
    const Vec3 wanted = lerp(tip.position(), goal, weight) - base;
    const Vec3 direction = normalized(wanted);
    const float shortest = std::abs(upperLength - lowerLength) + 1e-3F;
    // Keeps the triangle possible and the division below away from zero: bones of 0.4 and 0.3
    // reach between 0.101 and 0.6999, however near or far the goal is.
    const float reach = std::max(shortest, std::min(glm::length(wanted), upperLength + lowerLength - 1e-4F));

    // The law of cosines puts the middle joint on a circle; the bend picks the point.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    // With both bones 5 long and a reach of 8, the middle joint lies 4 along and 3 aside. The
    // floor of 0 guards the root against rounding.
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0F));
    const Quat swing = fromToRotation(tip.position() - base, direction);
    const Vec3 bend = bendTowards == Vec3{} ? swing * (lower->position() - base) : bendTowards;
    // Only the part of the bend at right angles to the reach counts. A straight limb has none, so
    // a fallback is needed.
    Vec3 side = normalized(bend - direction * glm::dot(bend, direction));
    if (side == Vec3{}) side = lookRotation(direction) * -kUp;

    // The upper bone goes first, because turning it carries the lower bone and the tip along.
    // Positions are therefore read again after each turn.
    upper->setRotation(swing * upper->rotation());
    upper->setRotation(fromToRotation(lower->position() - base, direction * along + side * aside) * upper->rotation());
    const Vec3 joint = lower->position();
    lower->setRotation(fromToRotation(tip.position() - joint, base + direction * reach - joint) * lower->rotation());
}

} // namespace tc
