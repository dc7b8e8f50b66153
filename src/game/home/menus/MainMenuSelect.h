// The hub: the home screen's first menu, which leads to the career and the two World Cups.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace tc {

class Animation;
class AudioSource;
class Image;
class LevelLoader;

/// From 1 to 366, by network time. The preference "DayDailyShot" holds that of the last daily shot.
int todaysDayOfYear();

class MainMenuSelect final : public Component {
public:
    /// Set by the match scenes.
    inline static bool LastModePlayedWasOnline = false;
    inline static bool LastModePlayedWasMundialOffline = false;
    /// The daily shot has been offered in this run.
    inline static bool RuletinPopUpShown = false;

    /// The panels that lie under the hub open and close on these.
    Event<> onShowMundial;
    Event<> onHideMundial;
    Event<> onShowOnline;

    Ref<LevelLoader> loader;
    /// Catches the touches on the hub while it fades.
    Ref<Object> touchGuard;
    /// Covers the screen while the scene opens.
    Ref<Object> panelNegro;
    /// The star chest's veil.
    Ref<Image> ChestUnlock;
    Ref<AudioSource> MainAudioSource;
    AudioClipPtr SongMainMenu;
    AudioClipPtr SongMundial;
    /// The daily shot's buttons, which move while it is due. The first one opens its popup.
    std::vector<Ref<Animation>> Ruletines;

    void ModoClasico();
    void ModoMundial();
    void ModoOnline();
    /// Brings the hub back over the World Cup panel, and then closes that.
    void AtrasDesdeMundial();
    void Show() const;

private:
    void awake() override;
    void onEnable() override;
    void start() override;

    void offerDailyShot() const;
    void hideAtOnce() const;
    void leaveFor(const AudioClipPtr& song);
    Routine fadeIn() const;
    Routine fadeOut() const;

    bool started_ = false;
};

/// Folds a group of objects in and out.
class MainButtonScript final : public Component {
public:
    std::vector<Ref<Object>> Items;
    bool IsOpen = false;

    void Click();
};

} // namespace tc
