/*
 * Steps a state machine once a frame: it takes at most one transition, advances the phase, poses
 * the rig, samples the state's properties, then reports travel, inverse kinematics and cues.
 * Phases count whole laps, and are brought into 0 to 1 only when a motion is sampled. The
 * playheads point into the controller's states, so the controller must outlive them. Playback of a
 * recording suspends all of this.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"

namespace tc {

namespace {

// A phase of 2.25 gives 0.25 in a looping state and 1 in one that holds its end.
float withinMotion(const AnimatorState& state, float phase) {
    return state.loops ? phase - std::floor(phase) : clamp01(phase);
}

} // namespace

void Animator::setController(AnimatorControllerPtr controller) {
    // `at` throws for a controller without states, before anything has changed. The old controller
    // is let go last, once no playhead points into it.
    current_ = {&controller->states.at(0)};
    leaving_ = {};
    fadeLeft_ = 0;
    controller_ = std::move(controller);
}

void Animator::crossFade(std::string_view state, float fadeSeconds, float phase) {
    const auto next = std::ranges::find(controller_->states, state, &AnimatorState::name);
    if (next == controller_->states.end()) {
        log::warnOnce(fmt::format("{} has no animation state \"{}\"", object().path(), state));
        return;
    }
    // A fade that interrupts another starts from the pose as it stands, since two playheads cannot
    // describe a mix of three states.
    leaving_ = fadeLeft_ > 0 ? Playhead{} : current_;
    if (!leaving_.state && rig_) frozen_ = rig_->pose();
    fadeLeft_ = fadeLength_ = fadeSeconds;
    current_ = {&*next, phase};
}

float Animator::lengthOf(const AnimatorState& state) const {
    constexpr float kTiny = 1e-4F;
    float length = 1;
    if (state.properties) length = state.properties->length();
    if (state.motion) length = state.motion->length(parameters_);
    // A motion's length wins over that of the properties, and a state with neither lasts 1 second.
    // A length of 2 at a rate of 0.5 takes 4 seconds. The floor keeps a rate of 0, such as an
    // unset speed parameter, from dividing by zero; the state then all but stands still.
    const float rate = state.speed * (state.speedParameter.empty() ? 1 : parameters_[state.speedParameter]);
    return std::max(length, kTiny) / std::max(rate, kTiny);
}

Pose Animator::poseOf(const Playhead& playhead) const {
    const AnimatorState& state = *playhead.state;
    return state.motion ? state.motion->poseAt(withinMotion(state, playhead.phase), parameters_) : Pose{};
}

Vec3 Animator::travelOf(const Playhead& playhead) const {
    const AnimatorState& state = *playhead.state;
    if (!state.motion) return {};
    // Whole laps are added so that travel does not jump back at the loop: at 3 units a lap, phase
    // 2.25 gives 6 plus the travel at 0.25.
    const Vec3 laps = state.loops ? state.motion->travelAt(1, parameters_) * std::floor(playhead.phase) : Vec3{};
    return laps + state.motion->travelAt(withinMotion(state, playhead.phase), parameters_);
}

void Animator::takeTransition() {
    for (const AnimatorTransition& way : controller_->transitions) {
        const bool leadsFromHere = way.from.empty() ? !inState(way.to) : inState(way.from);
        if (!leadsFromHere || current_.phase < way.after || (way.when && !way.when(parameters_))) continue;
        // Tested last, so a trigger is used up only by a transition that is really taken;
        // otherwise it stays set for a later frame.
        if (!way.trigger.empty()) {
            if (!getBool(way.trigger)) continue;
            setBool(way.trigger, false);
        }
        crossFade(way.to, way.fadeSeconds);
        return;
    }
}

void Animator::animate() {
    if (playingBack_) return;
    // Held here, as a handler may swap the controller.
    const AnimatorControllerPtr plan = controller_;
    takeTransition();

    const float elapsed = Time::delta() * speed;
    // Copied after the transition, so travel and cues are measured within the new state. Handlers
    // below may change `current_`, which is why the copies are used from here on.
    const Playhead before = current_;
    current_.phase += elapsed / stateLength();
    const Playhead reached = current_;
    poseRig(elapsed);
    if (const auto& clip = reached.state->properties) {
        clip->sample(object(), withinMotion(*reached.state, reached.phase) * clip->length());
    }

    // The w of 0 turns and scales the travel without adding the object's position.
    const Vec3 travel = object().matrix() * Vec4{travelOf(reached) - travelOf(before), 0};
    if (applyRootMotion) object().translate(travel);
    onRootMotion.raise(travel);
    onInverseKinematics.raise();
    // Comes after the inverse kinematics handlers, so their changes to the rig are recorded too.
    // The first frame is at 0 and the rest follow in unscaled frame time.
    if (recording_ && rig_)
        recorded_.emplace_back(recorded_.empty() ? 0 : recordedLength() + Time::delta(), rig_->pose());
    raiseCues(before, reached.phase);
}

void Animator::poseRig(float elapsed) {
    fadeLeft_ -= elapsed;
    if (!rig_) return;
    // Also catches a fade of 0 seconds, which would otherwise divide by zero below.
    if (fadeLeft_ <= 0) {
        rig_->setPose(poseOf(current_));
        return;
    }
    if (leaving_.state) leaving_.phase += elapsed / lengthOf(*leaving_.state);
    const float share = ease(Ease::InOutSine, 1 - fadeLeft_ / fadeLength_);
    rig_->setPose(blend(leaving_.state ? poseOf(leaving_) : frozen_, poseOf(current_), share));
}

void Animator::raiseCues(Playhead from, float to) {
    for (const AnimatorState::Cue& cue : from.state->cues) {
        // The cue's first pass at or after the start: for a cue at 0.25 and a start of 1.5, 0.25 +
        // ceil(1.25) is 2.25. Including the start and leaving out the end lets a cue at 0 sound on
        // entry, and none sound twice where two frames meet.
        const float due = from.state->loops ? cue.phase + std::ceil(from.phase - cue.phase) : cue.phase;
        if (due >= from.phase && due < to) onCue.raise(cue.name);
    }
}

void Animator::startRecording() {
    recorded_.clear();
    recording_ = true;
}

void Animator::setPlaybackTime(float time) {
    if (recorded_.empty() || !rig_) return;
    playingBack_ = true;
    // Finds the first frame not earlier than the time asked for: with frames at 0, 0.1 and 0.2, a
    // time of 0.15 shows 0.2. The cap at the last frame's time keeps the result inside the list.
    const auto frame =
        std::ranges::lower_bound(recorded_, std::min(time, recordedLength()), {}, &std::pair<float, Pose>::first);
    rig_->setPose(frame->second);
}

} // namespace tc
