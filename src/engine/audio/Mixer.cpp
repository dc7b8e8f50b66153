/*
 * Keeps the list of sounding voices and moves their clocks on by the engine's time, with or
 * without a device. Each advance() ends voices that have run out, passes every voice to the
 * device, then drops the ended ones.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace tc {

namespace {

Mixer* current = nullptr;

} // namespace

Mixer& mixer() { return *current; }

Mixer::Mixer(AudioOutput output) : device_(AudioDevice::open(output)) { current = this; }
Mixer::~Mixer() = default;

std::shared_ptr<Voice> Mixer::play(Voice voice) {
    // advance() asks the clip for its length without a check, so a voice without one is not let
    // in.
    if (!voice.clip) return nullptr;
    return voices_.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::playOnce(AudioClipPtr clip, float volume, float pitch) {
    play({.clip = std::move(clip), .volume = volume, .pitch = pitch});
}

void Mixer::listen(std::span<float> interleaved) {
    std::ranges::fill(interleaved, 0.0F);
    if (device_) device_->render(interleaved);
}

void Mixer::advance(float seconds) {
    for (const auto& voice : voices_) {
        // Tested before time moves on: a one-second clip advanced by 0.5 ends on the third call.
        // It also comes before follow(), which then frees the source in the same pass.
        if (!voice->loop && voice->time >= voice->clip->length()) voice->ended = true;
        if (device_) device_->follow(*voice, voice->group == AudioGroup::Music ? snapshot.music : snapshot.effects);
        // Time is measured within the clip, so 0.1 seconds at pitch 2 counts as 0.2.
        if (!voice->paused) voice->time += seconds * voice->pitch;
        if (voice->loop && voice->clip->length() > 0) voice->time = std::fmod(voice->time, voice->clip->length());
    }
    std::erase_if(voices_, [](const auto& voice) { return voice->ended; });
}

void Mixer::setSuspended(bool suspended) {
    if (device_) device_->setSuspended(suspended);
}

} // namespace tc
