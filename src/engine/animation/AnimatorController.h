// A state machine's plan, shared by every `Animator` that follows it. It begins in its first state.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Motion.h"

#include <optional>

namespace tc {

struct AnimatorState {
    struct Cue {
        float phase;
        std::string name;
    };

    std::string name;
    /// Moves the object's rig.
    MotionPtr motion = nullptr;
    bool loops = false;
    float speed = 1;
    /// A parameter that multiplies the speed, if any.
    std::string speedParameter = {};
    /// Raised through `Animator::onCue` as the state passes them.
    std::vector<Cue> cues = {};
    /// Drives any other property; gives the state its length when there is no motion.
    std::optional<AnimationClip> properties = std::nullopt;
};

/// Taken as soon as everything it asks for holds. Earlier transitions come first.
struct AnimatorTransition {
    /// Empty for any state but the one it leads to.
    std::string from;
    std::string to;
    std::function<bool(const AnimatorParameters&)> when = nullptr;
    /// A trigger that must be set, and is cleared by this.
    std::string trigger = {};
    /// The phase that the old state must have reached.
    float after = 0;
    float fadeSeconds = 0.15F;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

} // namespace tc
