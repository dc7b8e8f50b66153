// Small components that let buttons and animation events play sounds.
#pragma once

#include "engine/audio/AudioSource.h"

namespace tc {

class PlaySound final : public Component {
public:
    std::vector<Ref<AudioSource>> audioSource;

    void PlayTheSound(int source) const { audioSource.at(source)->play(); }
};

/// Plays each of its first three sounds a little higher than the last, on its object's source.
class SoundSplashManager final : public Component {
public:
    void PlaySound(AudioClipPtr myClip);

private:
    std::size_t soundsPlayed = 0;
};

} // namespace tc
