/*
 * Supplies the two kinds of motion and the parameters that steer them. A pose clip turns its
 * source function into evenly spaced frames on first use and blends between neighbours. A blend
 * tree picks two children by a parameter and mixes their length, pose and travel by the same
 * share. Both take phases rather than seconds, so children of different lengths stay in step.
 */
#include "engine/animation/Motion.h"

namespace tc {

namespace {

class PoseClip final : public Motion {
public:
    PoseClip(float length, std::function<Pose(float)> source, Curve3 travel)
        : length_(length), source_(std::move(source)), travel_(std::move(travel)) {}

    float length(const AnimatorParameters& /*parameters*/) const override { return length_; }

    Pose poseAt(float phase, const AnimatorParameters& /*parameters*/) const override {
        // Baking waits for the first pose asked for, which is why `frames_` is mutable. The source
        // is not called again afterwards, so it should depend on nothing but the time.
        if (frames_.empty()) bake();
        const float frame = clamp01(phase) * static_cast<float>(frames_.size() - 1);
        // The cap leaves a following frame to blend with: with 61 frames, phase 1 gives frame 60,
        // which becomes frame 59 with a weight of 1. There are at least two frames, so the
        // subtraction cannot wrap.
        const std::size_t before = std::min(static_cast<std::size_t>(frame), frames_.size() - 2);
        return blend(frames_[before], frames_[before + 1], frame - static_cast<float>(before));
    }

    Vec3 travelAt(float phase, const AnimatorParameters& /*parameters*/) const override {
        return travel_.evaluate(phase * length_);
    }

private:
    void bake() const {
        constexpr float kFramesPerSecond = 60;
        // A length of 0.5 gives 30 spans and 31 frames. Spacing is fitted to the length, so the
        // last frame falls right on the end; even a length of 0 has one span, which avoids
        // dividing by zero.
        const int spans = std::max(1, roundToInt(length_ * kFramesPerSecond));
        for (int i = 0; i <= spans; ++i)
            frames_.push_back(source_(length_ * static_cast<float>(i) / static_cast<float>(spans)));
    }

    float length_;
    std::function<Pose(float)> source_;
    Curve3 travel_;
    mutable std::vector<Pose> frames_;
};

class BlendTree final : public Motion {
public:
    BlendTree(std::string parameter, std::vector<BlendChild> children)
        : parameter_(std::move(parameter)), children_(std::move(children)) {}

    float length(const AnimatorParameters& parameters) const override {
        const Mix mix = mixFor(parameters);
        // Halfway between a child of 1 second and one of 0.6, the blend lasts 0.8.
        return lerp(mix.low.length(parameters), mix.high.length(parameters), mix.share);
    }

    Pose poseAt(float phase, const AnimatorParameters& parameters) const override {
        const Mix mix = mixFor(parameters);
        // At either end only one child is evaluated, which spares the other's whole subtree.
        if (mix.share == 0) return mix.low.poseAt(phase, parameters);
        if (mix.share == 1) return mix.high.poseAt(phase, parameters);
        return blend(mix.low.poseAt(phase, parameters), mix.high.poseAt(phase, parameters), mix.share);
    }

    Vec3 travelAt(float phase, const AnimatorParameters& parameters) const override {
        const Mix mix = mixFor(parameters);
        return lerp(mix.low.travelAt(phase, parameters), mix.high.travelAt(phase, parameters), mix.share);
    }

private:
    struct Mix {
        // Refers to motions owned by `children_`, so a mix is only for use within the call that
        // made it.
        const Motion& low;
        const Motion& high;
        float share;
    };

    // Needs the children in rising order of threshold. With thresholds 0, 2 and 5, a value of 3
    // lies between the last two, with a share of 1/3. A value at or below the first threshold
    // takes the first child for both sides, and an empty list makes `at` throw.
    Mix mixFor(const AnimatorParameters& parameters) const {
        const float value = parameters[parameter_];
        std::size_t above = 0;
        while (above + 1 < children_.size() && children_[above].threshold < value) ++above;
        const BlendChild& high = children_.at(above);
        const BlendChild& low = above == 0 ? high : children_[above - 1];
        return {*low.motion, *high.motion, inverseLerp(low.threshold, high.threshold, value)};
    }

    std::string parameter_;
    std::vector<BlendChild> children_;
};

} // namespace

float AnimatorParameters::operator[](std::string_view name) const {
    // Found without building a string, and without adding an entry for a name that was never set.
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void AnimatorParameters::set(std::string_view name, float value) { values_[std::string{name}] = value; }

MotionPtr poseClip(float length, std::function<Pose(float)> poseAt, Curve3 travel) {
    return std::make_shared<PoseClip>(length, std::move(poseAt), std::move(travel));
}

MotionPtr blendTree(std::string parameter, std::vector<BlendChild> children) {
    return std::make_shared<BlendTree>(std::move(parameter), std::move(children));
}

} // namespace tc
