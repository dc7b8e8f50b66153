// The window that closes every career level. It counts the points up, opens a chest for each star, takes the hearts
// for a failure or a replay, and pays the coins out before it hands back to the level.
#pragma once

#include "engine/assets/Assets.h"
#include "game/career/level/ScoreBar.h"

namespace tc {

class Animation;
class Camera;
class RewardFlight;

inline constexpr StarMarks kResultBarMarks{0.19F, 0.5F, 0.81F};

/// The whole coins that each of the eleven icons carries to the top bar. They add up to the total.
std::vector<int> coinLoads(float total);

class AfterGameScript final : public Component {
public:
    enum EndButton { kHome, kReplay, kCollect, kDouble, kEndButtonCount };

    Ref<LevelManager> lvlManager;
    Ref<RewardFlight> flights;
    /// Seconds of counting, besides the pauses at the stars.
    float animationTime = 1.2F;

    Ref<Text> levelCompletedText;
    /// The title's ribbon and cup, in colour and in grey.
    Ref<Object> wonArt, lostArt;
    Ref<Text> levelIntText;
    Ref<Text> pointsText;
    Ref<Text> totalCoinsAmountText;
    Ref<Text> livesCostText;
    Ref<Image> barFiller;
    /// Each has a clip.
    std::array<Ref<Image>, 3> star, chest;
    TexturePtr starOn, chestOn;
    /// Each has the clip "PopOut".
    std::array<Ref<Object>, kEndButtonCount> finalButtons;

    // Where the icons fly from and to.
    Ref<Object> finalCoin, topBarCoin;
    Ref<Object> LifeTopBar, playButtonLife, buttonHeart;

    Ref<AudioSource> countSound, starSound, chestSound;
    /// Optional: silenced, and switched off, behind the window.
    Ref<AudioSource> AudioToStop;
    Ref<Camera> gameCamera;
    Ref<Animation> topBar;
    /// Optional: after three stars it spins the prize wheel, which calls `showEndButtons` when it is done.
    std::function<void()> spinWheel;

    void OpenWindow();
    void showEndButtons();
    /// Collects and goes home, or pays for a replay and plays again.
    void LoadNextScene(bool home);
    /// The double-coins video has been watched.
    void DoCollectx2();

private:
    void BeLost();
    Routine SubstractHearts();
    Routine AfterLevel();
    Routine awardStar(int index);
    /// None of the stars is still popping in.
    bool starsStill() const;
    Routine Collect(int chestNumber, int rewAmount);
    Routine Duplicate();
    Routine PrepareToLoad(bool home);
    Routine payForReplay();
    Routine FinalCollect();
    Routine settle();
    void HideButtons() const;
    void EndAnimations() const;
    void UpdateTexts() const;

    float totalRecivedCoins = 0;
    /// The chests' coins that have yet to reach the window's counter.
    int coinsInFlight_ = 0;
    RoutineHandle paying, doubling;
    bool doubled = false;
    bool leaving = false;
};

} // namespace tc
