/*
 * Builds the decorations that the career's windows share: a trophy, a burst of confetti and a
 * sound that follows its object's visibility.
 */
#include "scenes/career/Celebration.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleView.h"
#include "scenes/kit/Kit.h"

namespace tc {

// The parts scale with the given size. For 130 by 130 the rays measure 247, and the laurel 221 by
// 110.5, set 10.4 below the centre.
Object& addTrophy(Object& parent, const Place& where) {
    Object& trophy = addRect(parent, "Trophy", where);
    kit::rays(trophy, place::centre({}, where.size * 1.9F));
    kit::picture(trophy, "Laurel", "Career/laurel",
                 place::centre({0, -where.size.y * 0.08F}, where.size * Vec2{1.7F, 0.85F}));
    kit::playWhenShown(kit::picture(trophy, "Cup", "Career/cup-gold", place::fill()).object(),
                       kit::popIn("PopIn", 0.1F));
    return trophy;
}

Object& addConfetti(Object& parent) {
    // The rectangle has no size; the 120 wide volume spreads the pieces instead. With a rate of 0,
    // the burst of 70 is all there is.
    Object& confetti = addRect(parent, "Confetti", place::top({}, {}));
    confetti.add<ParticleView>(
        ParticleSettings{.rate = 0,
                         .burst = 70,
                         .life = {1.8F, 3},
                         .speed = {140, 380},
                         .size = {7, 11},
                         .spin = {-400, 400},
                         .volume = {120, 0, 0},
                         .spread = 75,
                         .gravity = {0, -260, 0},
                         .drag = 1.6F,
                         .colors = {kit::kGold.top, kit::kRed.top, kit::kBlue.top, kit::kGreen.top}});
    return confetti;
}

void soundWhenShown(Object& object, const std::string& sound, float volume) {
    // The source sits on a child, which becomes active together with the object.
    object.addChild("Sound").add<AudioSource>(assets::sound(sound), volume).playOnEnable = true;
}

} // namespace tc
