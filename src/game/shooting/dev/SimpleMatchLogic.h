// The sample match: five pairs of kicks from one spot, the player's and then the computer's, while the player keeps
// goal for the second of each pair. Every second pair is taken over a wall.
#pragma once

#include "engine/scene/Object.h"

#include <array>

namespace tc {

class Text;

class SimpleMatchLogic final : public Component {
public:
    Ref<Text> textCountGoalMe, textCountGoalAI, textLevelShootAI, textCountTurn, textResult;
    Ref<Object> panelResult;
    /// Pairs of kicks.
    int maxTurn = 5;

    int CountGoalMe() const { return _countGoalMe; }
    int CountGoalAi() const { return _countGoalAI; }

    /// From 0 to 1, over the computer's four levels.
    void onValueChanged_Level(float value);
    void OnClick_RestartGame();

private:
    void onEnable() override;
    void start() override;

    void restart();
    void NextTurn();
    void resetTurn() const;
    void onVerdict(bool isGoal);
    void finish() const;
    void setCountGoalMe(int goals);
    void setCountGoalAi(int goals);

    std::array<float, 4> _curveLevels{0, 0.4F, 0.8F, 1};
    std::array<float, 4> _difficultyShootLevels{0, 0.4F, 0.8F, 1};
    float _curveLevel = 0;
    float _difficultyShootLevel = 0;
    int _count = 0;
    int _countGoalMe = 0;
    int _countGoalAI = 0;
};

} // namespace tc
