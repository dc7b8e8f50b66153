/*
 * Plays clips by name and, for closing effects, hides the component's own object after a delay
 * counted on the animation's time base.
 */
#include "game/home/menus/ClipHelpers.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"

namespace tc {

void AnimationChain::Chain(const std::string& animToPlay) {
    after(timeToWait, [this, animToPlay] {
        // Tested when the delay ends, not when Chain is called, because the target may have
        // changed meanwhile.
        if (nextAnim) {
            nextAnim->play(animToPlay);
        } else {
            log::info("ChainStopped");
        }
    });
}

void AnimationChain::PlayAnimAndDisable(const std::string& animToPlay) {
    nextAnim->play(animToPlay);
    after(
        nextAnim->length(animToPlay), [this] { object().setActive(false); }, nextAnim->timeBase);
}

void AnimationPlay::PlayAnim(const std::string& animToPlay) const {
    if (object().activeInHierarchy()) object().require<Animation>().play(animToPlay);
}

void ClosingPopUps::ClosePopUp() {
    if (!object().activeInHierarchy()) return;
    auto& animation = object().require<Animation>();
    animation.play("CloseAnim");
    // The object goes after a fixed 0.2 seconds, however long the clip is.
    after(
        0.2F, [this] { object().setActive(false); }, animation.timeBase);
}

void ParaEvitarError::OpenWindow() { log::info("Ya no hay error"); }

} // namespace tc
