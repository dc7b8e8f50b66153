// The home screen's list of missions. A row's place among its siblings is its mission's number, less one.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class Button;
class RewardFlight;
class Scrollbar;
class Text;

/// The row has the clips "CloseMission" and "OpenMission", and its grandparent "MoveUp".
class SingleMissionScript final : public Component {
public:
    int MaxInt = 1;
    /// Counted down as the coins leave.
    int Reward = 0;

    Ref<Text> Title, Details, CoinsText, CounterText;
    Ref<Scrollbar> LoadingBar;
    Ref<Object> Lock;
    /// Its parent has a clip that brings it in.
    Ref<Button> CollectButt;
    Ref<Object> sourceCoin, finalCoin;
    Ref<RewardFlight> flights;
    /// Keeps every touch from the screen while it is shown.
    Ref<Object> touchBlocker;

    void InitializeMission();
    void CollectClick();

private:
    void onDisable() override;
    Routine AnimateProgressBar(int actualint);
    Routine GiveCoins();
    void LastCoinReached();
    void moveOn();
    void showCount(int count) const;

    int thisMission = 0;
    bool collecting = false;
};

/// Sets the rows up whenever the list is shown, one each frame.
class MissionInitializer final : public Component {
public:
    std::vector<Ref<SingleMissionScript>> missions;
    /// Shown in place of the rows, once all are collected.
    Ref<Object> allDone;

    void InitializeAll() { startRoutine(InitializeMissions()); }

private:
    void onEnable() override { InitializeAll(); }
    void update() override;
    Routine InitializeMissions();
};

} // namespace tc
