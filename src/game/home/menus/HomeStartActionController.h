// Shows what awaits the player at home one thing after another: the star chest, a finished mission, a gift,
// the request for a rating, and the next level. Each of their windows calls `NextPhase` when it is done.
// It sits on the object "Canvas".
#pragma once

#include "engine/scene/Component.h"

namespace tc {

class Button;
class ChestRewardController;
class LevelLoader;
class LevelSystem;

class HomeStartActionController final : public Component {
public:
    enum Phase { kFirstVisit = -1, kChest, kMissions, kGift, kRating, kNextLevel, kDone };

    /// The next one to run.
    int phase = kChest;
    /// A map gift is waiting, and it has been collected.
    bool isGift = false;
    bool giftTaken = false;
    /// The tutorial is all in the first level, so the home screen does not lead on to the second.
    bool NewTutorial = false;

    Ref<ChestRewardController> chestScript;
    /// Opens the missions.
    Ref<Button> botButton;
    Ref<LevelSystem> levelSystem;
    /// Empty when the game has no page to be rated on.
    Ref<Object> rateWindow;
    Ref<LevelLoader> loader;
    /// Shown, and hidden, while the tutorial leads the player.
    Ref<Object> tutBlocker;
    Ref<Object> tutDesactivate;
    Ref<Object> freeLifeVideo;

    /// On coming home again; it also sends a new player into the first level.
    void StartActions();
    /// Once a run, when the player's state has been loaded: the chest, and nothing after it.
    void FirstTimeActions();
    void NextPhase();
    /// Whenever the bottom panel closes.
    void CloseBotWindow();
    void CheckLifeVideo() const;

private:
    void onEnable() override;
    void start() override;

    Routine checkChest();
    void leadTo(int level) const;
    /// Answers whether the sequence has to wait now.
    bool run(int duePhase);
};

} // namespace tc
