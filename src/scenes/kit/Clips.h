// The movements that the whole interface shares. They run in real time, so they also play over a paused game.
#pragma once

#include "engine/animation/Animation.h"

namespace tc::kit {

/// Grows from nothing, with a little overshoot.
AnimationClip popIn(std::string name = "PopIn", float delay = 0);
AnimationClip popOut(std::string name = "PopOut");
/// One quick swell, for something that has just changed.
AnimationClip punch(std::string name = "Punch");
/// Breathes for ever, for something that wants to be tapped.
AnimationClip pulse(std::string name = "Pulse");
/// Shakes now and then, like a gift that wants to be opened.
AnimationClip wiggle(std::string name = "Wiggle");

/// Gives the object a clip for code to play.
Animation& addClip(Object& object, const AnimationClip& clip);
/// Gives the object its default clip, which plays whenever it is shown. Add that one first.
Animation& playWhenShown(Object& object, const AnimationClip& clip);

} // namespace tc::kit
