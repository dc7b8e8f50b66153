// Runs a state machine and poses the `Rig` on its object, if there is one.
// During a cross-fade the current state is already the one being faded to.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Event.h"

namespace tc {

class Animator final : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller) { setController(std::move(controller)); }

    float speed = 1;
    /// Carries the object along with its motions' travel.
    bool applyRootMotion = false;

    /// In every animated frame, with the world distance that the motion asks to travel.
    Event<Vec3> onRootMotion;
    /// Once the rig is posed: the moment for `reachWithTwoBones`.
    Event<> onInverseKinematics;
    Event<const std::string&> onCue;

    /// Starts over in the new controller's first state; the parameters stay.
    void setController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    void setFloat(std::string_view name, float value) { parameters_.set(name, value); }
    void setInteger(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setTrigger(std::string_view name) { setBool(name, true); }
    float getFloat(std::string_view name) const { return parameters_[name]; }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }

    /// Enters a state at once. An unknown name is logged and changes nothing.
    void play(std::string_view state, float phase = 0) { crossFade(state, 0, phase); }
    void crossFade(std::string_view state, float fadeSeconds, float phase = 0);

    const std::string& stateName() const { return current_.state->name; }
    bool inState(std::string_view name) const { return stateName() == name; }
    /// Goes on rising past 1, whether the state loops or holds its last pose.
    float normalizedTime() const { return current_.phase; }
    /// Seconds, at the state's own speed.
    float stateLength() const { return lengthOf(*current_.state); }

    /// Keeps the pose of every frame until told to stop.
    void startRecording();
    void stopRecording() { recording_ = false; }
    float recordedLength() const { return recorded_.empty() ? 0 : recorded_.back().first; }
    /// Shows the recording at this many seconds from its start, and holds the machine until `stopPlayback`.
    void setPlaybackTime(float time);
    void stopPlayback() { playingBack_ = false; }

private:
    struct Playhead {
        const AnimatorState* state = nullptr;
        float phase = 0;
    };

    void awake() override { rig_ = object().get<Rig>(); }
    void animate() override;

    float lengthOf(const AnimatorState& state) const;
    Pose poseOf(const Playhead& playhead) const;
    Vec3 travelOf(const Playhead& playhead) const;
    void takeTransition();
    void poseRig(float elapsed);
    void raiseCues(Playhead from, float to);

    AnimatorControllerPtr controller_;
    AnimatorParameters parameters_;
    Ref<Rig> rig_;
    Playhead current_;
    /// The state fading out; none when the fade began in the middle of another and leaves `frozen_` instead.
    Playhead leaving_;
    Pose frozen_;
    float fadeLeft_ = 0;
    float fadeLength_ = 0;
    std::vector<std::pair<float, Pose>> recorded_;
    bool recording_ = false;
    bool playingBack_ = false;
};

} // namespace tc
