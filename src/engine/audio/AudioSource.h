// Plays a clip for its object, and falls silent when the object is hidden. Its fields may change while it plays.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace tc {

class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClipPtr sound = nullptr, float level = 1) : clip(std::move(sound)), volume(level) {}

    AudioClipPtr clip;
    float volume;
    float pitch = 1;
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// From the start, or from where it was paused.
    void play();
    /// Over whatever else is playing, and on to its end.
    void playOneShot(AudioClipPtr sound, float level = 1) const;
    void pause();
    void stop();
    bool isPlaying() const { return voice_ && !voice_->ended && !voice_->paused; }

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void lateUpdate() override;

    std::shared_ptr<Voice> voice_;
};

} // namespace tc
