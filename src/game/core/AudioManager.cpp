/*
 * Plays looping music and ambient sound, and short effects, through sources that awake adds and
 * the other methods rely on. Two music sources let one track fade in while the other fades out;
 * ambient sound has one source, which fades out before the new clip fades in. Starting a new fade
 * stops the running one of its kind, so that two don't fight over the volumes. The volume members
 * are the levels that fades aim at.
 */
#include "game/core/AudioManager.h"

#include "engine/scene/Tween.h"
#include "game/core/extensions/Numbers.h"

namespace tc {

namespace {

using Extensions2::ClampToUnit;

// A null clip leaves the source silent and empty, which crossFadeMusic reads as free.
void restart(AudioSource& source, AudioClipPtr clip) {
    source.stop();
    source.clip = std::move(clip);
    if (source.clip) source.play();
}

} // namespace

void AudioManager::awake() {
    for (Ref<AudioSource>* music : {&musicAudioSource, &musicAudioSourceMix}) {
        *music = object().add<AudioSource>(nullptr, musicVolume);
        (*music)->group = AudioGroup::Music;
        (*music)->loop = true;
    }
    ambientSoundAudioSource = object().add<AudioSource>(nullptr, ambientSoundVolume);
    ambientSoundAudioSource->loop = true;
    for (Ref<AudioSource>& effect : effectSoundAudioSourceList)
        effect = object().add<AudioSource>(nullptr, effectSoundVolume);
}

void AudioManager::SetMusicVolume(float volume) { musicAudioSource->volume = musicVolume = ClampToUnit(volume); }

void AudioManager::SetAmbientSoundVolume(float volume) {
    ambientSoundAudioSource->volume = ambientSoundVolume = ClampToUnit(volume);
}

void AudioManager::SetEffectSoundVolume(float volume) {
    effectSoundVolume = ClampToUnit(volume);
    for (const Ref<AudioSource>& effect : effectSoundAudioSourceList) effect->volume = effectSoundVolume;
}

void AudioManager::SetMusicMuted(bool muted) {
    musicAudioSource->mute = musicAudioSourceMix->mute = muted;
    if (!muted) SetMusicVolume(musicVolume);
}

void AudioManager::SetAmbientSoundMuted(bool muted) {
    ambientSoundAudioSource->mute = muted;
    if (!muted) SetAmbientSoundVolume(ambientSoundVolume);
}

void AudioManager::PlayMusic() {
    if (musicAudioSource->clip) musicAudioSource->play();
    if (musicAudioSourceMix->clip) musicAudioSourceMix->play();
}

void AudioManager::PlayMusic(AudioClipPtr clip) {
    // A fade left running would go on changing the volumes and empty a source at its end.
    musicFade_.stop();
    restart(*musicAudioSource, std::move(clip));
    restart(*musicAudioSourceMix, nullptr);
}

void AudioManager::PlayMusic(AudioClipPtr clip, float crossFadeTime) {
    // While muted, the request is dropped and the clip isn't kept for later.
    if (musicAudioSource->mute) return;
    musicFade_.stop();
    musicFade_ = startRoutine(crossFadeMusic(std::move(clip), crossFadeTime / 2));
}

Routine AudioManager::crossFadeMusic(AudioClipPtr clip, float duration) {
    // An empty mix source takes the new track; at the next change it holds one, and the main
    // source takes over.
    const bool toMix = !musicAudioSourceMix->clip;
    AudioSource& incoming = toMix ? *musicAudioSourceMix : *musicAudioSource;
    AudioSource& outgoing = toMix ? *musicAudioSource : *musicAudioSourceMix;
    incoming.volume = 0;
    restart(incoming, std::move(clip));
    const auto blend = [&](float share) {
        // At a musicVolume of 0.8 and a share of 0.25, the new track plays at 0.2 and the old at
        // 0.6.
        incoming.volume = share * musicVolume;
        outgoing.volume = (1 - share) * musicVolume;
    };
    co_await tween(duration, Ease::Linear, blend, TimeBase::Real);
    restart(outgoing, nullptr);
}

void AudioManager::PauseMusic() {
    musicAudioSource->pause();
    musicAudioSourceMix->pause();
}

void AudioManager::StopMusic() {
    musicAudioSource->stop();
    musicAudioSourceMix->stop();
}

void AudioManager::PlayAmbientSound() {
    if (ambientSoundAudioSource->clip) ambientSoundAudioSource->play();
}

void AudioManager::PlayAmbientSound(AudioClipPtr clip) {
    if (!clip) return;
    ambientFade_.stop();
    // A fade stopped halfway may have left the source at a lower volume.
    SetAmbientSoundVolume(ambientSoundVolume);
    restart(*ambientSoundAudioSource, std::move(clip));
}

void AudioManager::PlayAmbientSound(AudioClipPtr clip, float crossFadeTime) {
    if (!clip) return;
    ambientFade_.stop();
    // Half the time goes to each direction: 2 seconds fade out for 1 and in for 1.
    ambientFade_ = startRoutine(crossFadeAmbientSound(std::move(clip), crossFadeTime / 2));
}

Routine AudioManager::crossFadeAmbientSound(AudioClipPtr clip, float duration) {
    const auto fadeIn = [this](float share) { ambientSoundAudioSource->volume = share * ambientSoundVolume; };
    const auto fadeOut = [&](float share) { fadeIn(1 - share); };
    co_await tween(duration, Ease::Linear, fadeOut, TimeBase::Real);
    restart(*ambientSoundAudioSource, std::move(clip));
    co_await tween(duration, Ease::Linear, fadeIn, TimeBase::Real);
}

void AudioManager::PlaySoundEffect(AudioClipPtr clip, float pitch) {
    if (EffectSoundMuted || !clip) return;
    AudioSource& source = *effectSoundAudioSourceList.at(effectSoundAudioSourcePointer);
    // Sources are used in turn: with four, index 3 is followed by 0. If all are still playing, the
    // one started longest ago is cut off.
    effectSoundAudioSourcePointer = (effectSoundAudioSourcePointer + 1) % effectSoundAudioSourceList.size();
    // Set each time, since a reused source would keep the pitch of its last effect.
    source.pitch = pitch;
    restart(source, std::move(clip));
}

// The position is ignored, and no source from the effects list is taken.
void AudioManager::PlaySoundEffect(AudioClipPtr clip, Vec3 /*position*/) const {
    if (!EffectSoundMuted && clip) mixer().playOnce(std::move(clip), effectSoundVolume);
}

} // namespace tc
