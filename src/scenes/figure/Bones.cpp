/*
 * Builds the one rest skeleton that all figures share, trunk first, then the left limbs, then the
 * right. A bone's place in the list is its number in bone::Index, so the order of the calls must
 * match that enum.
 */
#include "scenes/figure/Bones.h"

namespace tc {

namespace {

void addLimbs(Skeleton& skeleton, const std::string& side, float sign) {
    const auto add = [&](const char* name, Vec3 joint, int parent = -1) {
        // Without a given parent a bone hangs on the one added just before it. The left forearm
        // finds seven bones, takes parent 6, the left arm, and becomes bone 7. Shoulder and thigh
        // start new chains and must name theirs.
        const int previous = static_cast<int>(skeleton.bones.size()) - 1;
        skeleton.bones.push_back({side + name, parent < 0 ? previous : parent, {joint.x * sign, joint.y, joint.z}});
    };
    add("Shoulder", {0.04F, 1.47F, 0}, bone::kChest);
    add("Arm", {0.195F, 1.445F, -0.005F});
    add("Forearm", {0.335F, 1.19F, -0.005F});
    add("Hand", {0.458F, 0.966F, -0.005F});
    add("Thigh", {0.092F, 0.93F, 0}, bone::kHips);
    add("Shin", {0.105F, 0.51F, 0});
    add("Foot", {0.118F, 0.09F, 0});
    add("Toes", {0.118F, 0.025F, 0.13F});
}

std::shared_ptr<const Skeleton> makeSkeleton() {
    Skeleton skeleton{{
        {"Hips", -1, {0, 0.98F, 0}},
        {"Spine", bone::kHips, {0, 1.09F, 0}},
        {"Chest", bone::kSpine, {0, 1.26F, 0}},
        {"Neck", bone::kChest, {0, 1.52F, -0.012F}},
        {"Head", bone::kNeck, {0, 1.625F, 0}},
    }};
    addLimbs(skeleton, "Left", -1);
    addLimbs(skeleton, "Right", 1);
    return std::make_shared<const Skeleton>(std::move(skeleton));
}

} // namespace

const std::shared_ptr<const Skeleton>& footballerSkeleton() {
    // Built on the first call, so it is ready even for constants initialised before main.
    static const auto skeleton = makeSkeleton();
    return skeleton;
}

} // namespace tc
