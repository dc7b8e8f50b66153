/*
 * Plays clips on the object's own audio source at pitches 0.25, 0.35 and 0.4 in turn, and stays at
 * 0.4 from then on.
 */
#include "game/home/menus/SoundTriggers.h"

#include "engine/scene/Object.h"

#include <array>

namespace tc {

void SoundSplashManager::PlaySound(AudioClipPtr myClip) {
    constexpr std::array kPitches{0.25F, 0.35F, 0.4F};
    auto& source = object().require<AudioSource>();
    source.pitch = kPitches.at(std::min(soundsPlayed++, kPitches.size() - 1));
    source.clip = std::move(myClip);
    source.play();
}

} // namespace tc
