/*
 * Keeps at most one voice in the mixer for the component and copies the public fields to it on
 * every late update. One-shots get voices of their own, which are not tracked here, so pause() and
 * stop() do not reach them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Object.h"

namespace tc {

void AudioSource::play() {
    if (!enabled() || !object().activeInHierarchy()) return;
    if (voice_ && voice_->paused && voice_->clip == clip) {
        voice_->paused = false;
        return;
    }
    stop();
    voice_ = mixer().play({.clip = clip});
    // The voice starts with default settings, so the fields are copied over at once.
    lateUpdate();
}

void AudioSource::playOneShot(AudioClipPtr sound, float level) const {
    if (!mute) mixer().play({.clip = std::move(sound), .group = group, .volume = volume * level, .pitch = pitch});
}

void AudioSource::pause() {
    if (voice_) voice_->paused = true;
}

void AudioSource::stop() {
    // Only marks the voice; the mixer drops it on its next advance().
    if (voice_) std::exchange(voice_, nullptr)->ended = true;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::lateUpdate() {
    if (!voice_) return;
    // Taking the clip away ends it; a new one waits for the next `play`.
    if (!clip) voice_->ended = true;
    voice_->group = group;
    voice_->volume = mute ? 0 : volume;
    voice_->pitch = pitch;
    voice_->loop = loop;
}

} // namespace tc
