// A challenge's objectives, its count of kicks and its result.
#pragma once

#include "engine/scene/World.h"

namespace tc {

class ChallengeLevelManager;
class Text;

/// One objective's row.
class ChallengeObjectiveUI final : public Component {
public:
    Ref<Text> objective;
    Ref<Object> check;
    Ref<Text> progress;

    /// The objective of this row's place among its siblings.
    void show() const;
};

class ChallengeLevelUI final : public Component {
public:
    Ref<ChallengeLevelManager> lm;
    Ref<Text> currentShoots, totalShoots;
    Ref<Object> objectivesParent;
    /// It holds a `ChallengeObjectiveUI`.
    Template objectivePrefab;
    Ref<Object> continueWindow;
    Ref<Object> afterLevel;
    Ref<Text> challengeLevel, resultText;
    /// What the result panel shows after a win, and after a loss, buttons included.
    Ref<Object> winView, loseView;

    void showProgress() const;
    void ShowLevelComplete() const { showResult(true); }
    void ShowLevelFailed() const { showResult(false); }
    void ShowOneMoreTry() const { continueWindow->setActive(true); }
    /// The last kick is played again.
    void BuyShoot() const;
    static void LoadHome();
    static void RepeatButton();

private:
    void awake() override;
    void showResult(bool won) const;
};

} // namespace tc
