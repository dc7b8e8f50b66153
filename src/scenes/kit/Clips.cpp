/*
 * Builds short scale and spin animations from keys of a time in seconds, a value and an easing,
 * and attaches them to objects, where one Animation component can hold several clips.
 */
#include "scenes/kit/Clips.h"

namespace tc::kit {

AnimationClip popIn(std::string name, float delay) {
    return AnimationClip{std::move(name)}.scale({{delay, 0}, {delay + 0.3F, 1, Ease::OutBack}});
}

AnimationClip popOut(std::string name) {
    return AnimationClip{std::move(name)}.scale({{0, 1}, {0.2F, 0, Ease::InBack}});
}

AnimationClip punch(std::string name) {
    return AnimationClip{std::move(name)}.scale({{0, 1}, {0.1F, 1.3F, Ease::OutQuad}, {0.35F, 1, Ease::OutBack}});
}

AnimationClip pulse(std::string name) {
    return AnimationClip{std::move(name)}
        .scale({{0, 1}, {0.55F, 1.07F, Ease::InOutSine}, {1.1F, 1, Ease::InOutSine}})
        .looping();
}

AnimationClip wiggle(std::string name) {
    const Curve shake{{0, 0}, {0.1F, 10}, {0.22F, -10}, {0.34F, 7}, {0.46F, -4}, {0.58F, 0}};
    // The swings die out at 0.58 s, so a length of 1.8 s leaves about 1.2 s of rest before the
    // next round.
    return AnimationClip{std::move(name)}.spin(shake.smoothed()).lasting(1.8F).looping();
}

Animation& addClip(Object& object, const AnimationClip& clip) {
    // An Animation that is already there keeps its own time base.
    if (!object.get<Animation>()) object.add<Animation>().timeBase = TimeBase::Real;
    return object.require<Animation>().addClip(clip);
}

Animation& playWhenShown(Object& object, const AnimationClip& clip) {
    Animation& animation = addClip(object, clip);
    animation.playAutomatically = true;
    return animation;
}

} // namespace tc::kit
