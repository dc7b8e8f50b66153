/*
 * Keeps two maps of sources, one for effects and one for themes, and fills them as sounds are
 * asked for. Playing a sound finds or makes its source, starts it and then applies the two
 * switches to every source in both maps. Going to the background turns both switches off, and
 * coming back restores them.
 */
#include "game/shooting/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

#include <array>

namespace tc {

namespace {

struct StoredSound {
    const char* name;
    const char* path;
};

/// In the order of `SOUND_NAME`.
constexpr std::array<StoredSound, 15> kSounds{{
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/crowd_goal"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/BG_crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
    {"None", nullptr},
}};

// The enum's value is the index, so a new sound needs its row at the same position in kSounds; at
// throws beyond the end.
const StoredSound& stored(SOUND_NAME type) { return kSounds.at(static_cast<std::size_t>(type)); }

} // namespace

AudioClipPtr SoundManager::getSound(SOUND_NAME type) {
    const char* path = stored(type).path;
    return path ? assets::sound(path) : nullptr;
}

AudioSource& SoundManager::sourceFor(Sources& sources, SOUND_NAME type) {
    // Indexing adds an empty entry for a new sound, which the next line fills with a source on a
    // child object named after it.
    Ref<AudioSource>& source = sources[type];
    if (!source) source = object().addChild(stored(type).name).add<AudioSource>(getSound(type));
    return *source;
}

AudioSource& SoundManager::playSoundSFX(SOUND_NAME type) {
    AudioSource& effect = sourceFor(soundSFX, type);
    effect.play();
    // A source made just now does not know the switches yet. This also lifts an earlier
    // muteAllSFXMusic while effects are switched on.
    recheckAllSound();
    return effect;
}

AudioSource* SoundManager::playSoundBackGround(SOUND_NAME type) {
    if (type == currentThemeSound) return nullptr;
    AudioSource& theme = sourceFor(soundBG, type);
    theme.loop = true;
    theme.volume = 1;
    if (type != SOUND_NAME::BG_Crowd) theme.group = AudioGroup::Music;
    theme.play();

    // The exchange records the new theme and yields the old one to stop. Using find adds no entry
    // for None, which is the value before the first theme.
    const auto previous = soundBG.find(std::exchange(currentThemeSound, type));
    if (previous != soundBG.end() && previous->second) previous->second->stop();
    recheckAllSound();
    return &theme;
}

void SoundManager::setSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void SoundManager::setBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

void SoundManager::turnOffSoundTemporary() {
    // Both states are saved first, because the setters below overwrite them. Calls should
    // alternate with recoverSoundState: a second one in a row would save the switches as off.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    setSFXOn(false);
    setBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    setSFXOn(_backUpStateSFX);
    setBGMusicOn(_backUpStateBG);
}

void SoundManager::onBackground(bool inBackground) {
    log::info("Pause : {}", inBackground ? "True" : "False");
    inBackground ? turnOffSoundTemporary() : recoverSoundState();
}

void SoundManager::clearAll() {
    soundBG.clear();
    soundSFX.clear();
}

void SoundManager::mute(const Sources& sources, bool muted) {
    for (const auto& [type, source] : sources) {
        if (source) source->mute = muted;
    }
}

void SoundManager::recheckAllSound() const {
    EventRecheckAllSound.raise(isBGMusicOn, isSFXOn);
    mute(soundBG, !isBGMusicOn);
    mute(soundSFX, !isSFXOn);
}

} // namespace tc
