// A general player of music, ambient sound and effects, which outlives scene loads.
// Nothing in the game's own scenes needs it: it plays only what is bound to it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/Singleton.h"

#include <array>

namespace tc {

class AudioManager final : public Singleton<AudioManager> {
public:
    static constexpr PrefabAttribute prefab{"Audio manager", true};

    bool EffectSoundMuted = false;

    /// The sources hold the current clip, the volume and the loop and mute flags.
    AudioSource& MusicAudioSource() const { return *musicAudioSource; }
    AudioSource& MusicAudioSourceMix() const { return *musicAudioSourceMix; }
    AudioSource& AmbientSoundAudioSource() const { return *ambientSoundAudioSource; }
    float EffectSoundVolume() const { return effectSoundVolume; }

    // Volumes are kept between 0 and 1. The music's goes back to its usual level with the next frame.
    void SetMusicVolume(float volume);
    void SetAmbientSoundVolume(float volume);
    void SetEffectSoundVolume(float volume);
    /// Unmuting also restores the volume.
    void SetMusicMuted(bool muted);
    void SetAmbientSoundMuted(bool muted);

    void PlayMusic();
    void PlayMusic(AudioClipPtr clip);
    /// The fade takes half of `crossFadeTime`, in real seconds.
    void PlayMusic(AudioClipPtr clip, float crossFadeTime);
    void PauseMusic();
    void StopMusic();

    void PlayAmbientSound();
    void PlayAmbientSound(AudioClipPtr clip);
    /// Out in one half of `crossFadeTime`, and in again in the other.
    void PlayAmbientSound(AudioClipPtr clip, float crossFadeTime);
    void PauseAmbientSound() { ambientSoundAudioSource->pause(); }
    void StopAmbientSound() { ambientSoundAudioSource->stop(); }

    /// On the next of four sources.
    void PlaySoundEffect(AudioClipPtr clip, float pitch = 1);
    /// Once, on a voice of its own. The mixer has no space, so it sounds the same from everywhere.
    void PlaySoundEffect(AudioClipPtr clip, Vec3 position) const;
    void PlaySoundEffect(AudioClipPtr clip, const Object& at) const { PlaySoundEffect(std::move(clip), at.position()); }

private:
    static constexpr float kUsualMusicVolume = 0.3F;

    void awake() override;
    void update() override { SetMusicVolume(kUsualMusicVolume); }
    Routine crossFadeMusic(AudioClipPtr clip, float duration);
    Routine crossFadeAmbientSound(AudioClipPtr clip, float duration);

    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> musicAudioSourceMix;
    Ref<AudioSource> ambientSoundAudioSource;
    std::array<Ref<AudioSource>, 4> effectSoundAudioSourceList;
    std::size_t effectSoundAudioSourcePointer = 0;
    float musicVolume = kUsualMusicVolume;
    float ambientSoundVolume = 1;
    float effectSoundVolume = 1;
    RoutineHandle musicFade_;
    RoutineHandle ambientFade_;
};

} // namespace tc
