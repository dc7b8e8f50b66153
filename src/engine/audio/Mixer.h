// Everything that is heard goes through the mixer. Whether a sound is still playing follows the engine's
// real time and not the device, so a run is the same with speakers and without.
#pragma once

#include "engine/audio/AudioClip.h"

#include <span>

namespace tc {

class AudioDevice;

enum class AudioGroup { Effects, Music };

/// A level for each group.
struct AudioSnapshot {
    float music = 1;
    float effects = 1;

    bool operator==(const AudioSnapshot&) const = default;
};

enum class AudioOutput {
    Silent,
    Speakers, ///< Falls back to silence when there is no device.
    Loopback, ///< Heard only through `Mixer::listen`.
};

/// One sounding of a clip. Its holder may change any field while it plays.
struct Voice {
    AudioClipPtr clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ended = false;
    float time = 0;
};

class Mixer {
public:
    static constexpr int kLoopbackRate = 44100;

    explicit Mixer(AudioOutput output);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    AudioSnapshot snapshot;

    std::shared_ptr<Voice> play(Voice voice);
    /// An effect that plays to its end, whatever becomes of the scene.
    void playOnce(AudioClipPtr clip, float volume = 1, float pitch = 1);
    /// Renders the loopback's next stereo frames; 1 is full scale.
    void listen(std::span<float> interleaved);
    /// What is sounding, in the order it began.
    const std::vector<std::shared_ptr<Voice>>& voices() const { return voices_; }

private:
    friend class Engine;

    void advance(float seconds);
    void setSuspended(bool suspended);

    std::unique_ptr<AudioDevice> device_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

Mixer& mixer();

} // namespace tc
