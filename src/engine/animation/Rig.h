// Bones. A rig makes one object for each bone of its skeleton, so colliders and props can ride on them.
#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace tc {

inline constexpr int kMaxBones = 32;

struct Skeleton {
    struct Bone {
        std::string name;
        int parent; ///< An earlier bone; -1 for the first.
        Vec3 joint; ///< In the model's frame, at rest. No bone is turned at rest.
    };

    std::vector<Bone> bones;
};

struct Pose {
    /// Each bone's turn in its parent's frame.
    std::array<Quat, kMaxBones> rotations{};
    /// How far the first bone is from its place at rest.
    Vec3 offset;
};

Pose blend(const Pose& from, const Pose& to, float t);

class Rig final : public Component {
public:
    explicit Rig(std::shared_ptr<const Skeleton> skeleton);

    const Skeleton& skeleton() const { return *skeleton_; }
    Object& bone(int index) const { return *bones_.at(index); }
    /// A name that the skeleton lacks is a fault.
    Object& bone(std::string_view name) const;

    Pose pose() const;
    void setPose(const Pose& pose);
    /// For each bone, from the model at rest to the world.
    std::vector<Mat4> skinMatrices() const;

private:
    std::shared_ptr<const Skeleton> skeleton_;
    std::vector<Ref<Object>> bones_;
};

/// Bends the two bones above `tip` (a hand, a foot) so that it goes `weight` of the way to `goal`.
/// The middle joint keeps the side it already bends to, unless `bendTowards` gives a world direction.
void reachWithTwoBones(Object& tip, Vec3 goal, float weight = 1, Vec3 bendTowards = {});

} // namespace tc
