// What a state of an `Animator` plays: a clip of poses, or a blend of other motions.
// A phase runs from 0 at a motion's start to 1 at its end.
#pragma once

#include "engine/animation/Rig.h"
#include "engine/core/Curve.h"

#include <map>

namespace tc {

/// An animator's parameters. Integers, flags and triggers are numbers too; one never set is 0.
class AnimatorParameters {
public:
    float operator[](std::string_view name) const;
    void set(std::string_view name, float value);

private:
    std::map<std::string, float, std::less<>> values_;
};

class Motion {
public:
    virtual ~Motion() = default;

    virtual float length(const AnimatorParameters& parameters) const = 0;
    virtual Pose poseAt(float phase, const AnimatorParameters& parameters) const = 0;
    /// Root motion: how far the whole figure has gone by then, in its own frame.
    virtual Vec3 travelAt(float phase, const AnimatorParameters& parameters) const = 0;
};

using MotionPtr = std::shared_ptr<const Motion>;

/// Poses given as a function of seconds, which is sampled once, when the clip is first needed.
MotionPtr poseClip(float length, std::function<Pose(float)> poseAt, Curve3 travel = {});

struct BlendChild {
    float threshold;
    MotionPtr motion;
};

/// Mixes the two children whose thresholds lie either side of a parameter. Nest trees for more parameters.
MotionPtr blendTree(std::string parameter, std::vector<BlendChild> children);

} // namespace tc
