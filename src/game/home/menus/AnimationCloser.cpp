#include "game/home/menus/AnimationCloser.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace tc {

void AnimationCloser::CheckOpen() {
    if (!shouldOpen) shouldOpen = rng().range(0, 10);
    if (*shouldOpen <= 3) object().setActive(true);
}

void AnimationCloser::CloseWindow() {
    if (!object().activeInHierarchy()) return;
    PlayOpenSound();
    startRoutine(close());
}

void AnimationCloser::PlayOpenSound() {
    if (audioSource) audioSource->playOneShot(openWindow);
}

Routine AnimationCloser::close() {
    auto& animation = object().require<Animation>();
    animation.play("CloseAnim");
    // By the clip's own clock, so that a window also closes over a paused game.
    co_await seconds(animation.length("CloseAnim"), animation.timeBase);
    object().setActive(false);
}

} // namespace tc
