// Plays the pitch's effects and looping themes. Each sound has one source, made when it is first asked for, so an
// effect that is asked for again starts over. Its two switches are its own; the player's are the mixer's.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <map>

namespace tc {

class AudioSource;

enum class SOUND_NAME {
    Shoot,
    GoalKeeper_Catch,
    Whistle,
    Crowd_Goal,
    Crowd_Out,
    Button,
    Ball_Hit_Bar,
    Ball_Hit_Net,
    Ball_Hit_Player_Wall,
    Ball_Hit_Goal,
    Ball_Hit_Goal_Extra,
    BG_Crowd,
    BG_Menu,
    BG_Menu1,
    None,
};

class SoundManager final : public Component {
public:
    inline static Ref<SoundManager> share;
    /// With whether music is on, and whether effects are.
    inline static Event<bool, bool> EventRecheckAllSound;

    static AudioClipPtr getSound(SOUND_NAME type);

    AudioSource& playSoundSFX(SOUND_NAME type);
    /// Takes the place of the theme that is playing. Null when it is that theme already.
    AudioSource* playSoundBackGround(SOUND_NAME type);
    void onClick_Button() { playSoundSFX(SOUND_NAME::Button); }

    bool IsSFXOn() const { return isSFXOn; }
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void setSFXOn(bool on);
    void setBGMusicOn(bool on);
    void turnOffSoundTemporary();
    void recoverSoundState();

    void muteAllBGMusic() const { mute(soundBG, true); }
    void unMuteAllCurrentBGMusic() const { mute(soundBG, false); }
    void muteAllSFXMusic() const { mute(soundSFX, true); }
    void unMuteAllCurrentSFX() const { mute(soundSFX, false); }
    /// Forgets the sources; they play on.
    void clearAll();

private:
    using Sources = std::map<SOUND_NAME, Ref<AudioSource>>;

    static void mute(const Sources& sources, bool muted);

    void awake() override { share = this; }
    void onBackground(bool inBackground) override;

    AudioSource& sourceFor(Sources& sources, SOUND_NAME type);
    void recheckAllSound() const;

    Sources soundBG;
    Sources soundSFX;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;
};

} // namespace tc
