// The footballer's skeleton. At rest he stands upright with his arms hanging a little away from his sides.
#pragma once

#include "engine/animation/Rig.h"

namespace tc {

namespace bone {

/// Each right limb follows its left one, bone for bone.
enum Index : std::uint8_t {
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kLeftShoulder,
    kLeftArm,
    kLeftForearm,
    kLeftHand,
    kLeftThigh,
    kLeftShin,
    kLeftFoot,
    kLeftToes,
    kRightShoulder,
    kRightArm,
    kRightForearm,
    kRightHand,
    kRightThigh,
    kRightShin,
    kRightFoot,
    kRightToes,
    kCount,
};

inline constexpr int kSideStride = kRightShoulder - kLeftShoulder;

/// The same bone on the other side of the body.
constexpr Index opposite(Index index) {
    if (index < kLeftShoulder) return index;
    return static_cast<Index>(index < kRightShoulder ? index + kSideStride : index - kSideStride);
}

} // namespace bone

const std::shared_ptr<const Skeleton>& footballerSkeleton();

/// Where a joint is at rest.
inline Vec3 jointOf(bone::Index index) { return footballerSkeleton()->bones[index].joint; }

} // namespace tc
