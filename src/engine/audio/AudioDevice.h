// OpenAL, behind the mixer.
#pragma once

#include "engine/audio/Mixer.h"

#include <map>

namespace tc {

class AudioDevice {
public:
    /// Null for silence.
    static std::unique_ptr<AudioDevice> open(AudioOutput output);

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Starts, adjusts or ends the sound of `voice`.
    void follow(const Voice& voice, float groupLevel);
    void render(std::span<float> interleaved);
    void setSuspended(bool suspended);

private:
    struct Context;

    unsigned bufferFor(const AudioClip& clip);

    std::unique_ptr<Context> context_;
    std::map<const Voice*, unsigned> sources_;
    std::map<std::string, unsigned> buffers_;
};

} // namespace tc
