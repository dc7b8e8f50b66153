/*
 * Gives each voice an OpenAL source and each sound file one buffer, shared by all voices that play
 * it. The mixer passes its voices to follow(), which creates the source on first sight, copies the
 * voice's settings to it and deletes it once the voice has ended. Output goes to the speakers, or
 * to a loopback that makes sound only when render() asks for it.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

namespace tc {

struct AudioDevice::Context {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
};

AudioDevice::AudioDevice() : context_(std::make_unique<Context>()) {}

std::unique_ptr<AudioDevice> AudioDevice::open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    // The loopback has no limiter, so that a mix that would clip can be seen to.
    constexpr std::array<ALCint, 9> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Mixer::kLoopbackRate,
                                                    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};

    // Made before the device is opened, so that on a failure below its destructor closes whatever
    // was opened.
    auto opened = std::make_unique<AudioDevice>();
    auto& [device, context, loopback] = *opened->context_;
    loopback = output == AudioOutput::Loopback;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, loopback ? kLoopbackFormat.data() : nullptr);
    if (!context || alcMakeContextCurrent(context) == ALC_FALSE) {
        log::info("No sound device; playing in silence");
        return nullptr;
    }
    return opened;
}

// The order matters: OpenAL will not delete a buffer that a source still uses, and a context
// should no longer be current when it is destroyed. The device is closed last.
AudioDevice::~AudioDevice() {
    for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    if (context_->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_->context);
    }
    if (context_->device) alcCloseDevice(context_->device);
}

unsigned AudioDevice::bufferFor(const AudioClip& clip) {
    unsigned& buffer = buffers_[clip.file()];
    // A new map entry starts at 0, which OpenAL never hands out as a buffer name, so 0 means the
    // file has not been loaded yet.
    if (buffer == 0) {
        const auto samples = clip.readSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.sampleRate());
    }
    return buffer;
}

void AudioDevice::follow(const Voice& voice, float groupLevel) {
    unsigned& source = sources_[&voice];
    // Sources are keyed by the voice's address, so an ended voice must come through here before it
    // is freed. Otherwise a later voice at the same address would take over its source.
    if (voice.ended) {
        if (source != 0) alDeleteSources(1, &source);
        sources_.erase(&voice);
        return;
    }
    if (source == 0) {
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(*voice.clip)));
    }
    // OpenAL refuses a negative gain, so the level stops at 0.
    alSourcef(source, AL_GAIN, std::max(voice.volume * groupLevel, 0.0F));
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);

    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (voice.paused && state == AL_PLAYING) alSourcePause(source);
    // A stopped source is left alone: it has played to its end, and starting it again would repeat
    // the sound until the mixer ends the voice.
    if (!voice.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

void AudioDevice::render(std::span<float> interleaved) {
    // Two floats make one stereo frame, so a span of 2048 asks for 1024 frames.
    if (context_->loopback)
        alcRenderSamplesSOFT(context_->device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

void AudioDevice::setSuspended(bool suspended) {
    if (!context_->loopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context_->device);
}

} // namespace tc
