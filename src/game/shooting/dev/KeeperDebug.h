// The developer's sliders for the keeper: how well he reads a kick, his level, and his sideways fly, with the switch
// that hands him to a person.
#pragma once

#include "engine/scene/Object.h"

namespace tc {

class Slider;
class Text;

class GKDebug final : public Component {
public:
    Ref<Text> _labelPredictFactor, _labelLevelGK;
    Ref<Slider> _sliderPredictFactor, _sliderLevelGK;

    void onValueChange_PredictFactor(float val);
    void onValueChanged_LevelGK(float val);

private:
    void onEnable() override;
    void start() override { startRoutine(settle()); }
    void showLevel(int level) const;
    Routine settle();
};

class GKHorizontalFlyDebug final : public Component {
public:
    inline static Ref<GKHorizontalFlyDebug> share;

    Ref<Slider> _sliderGKDeltaDistance;
    Ref<Text> _labelGKDeltaDistance;
    Ref<Object> _buttonGKLeft, _buttonGKRight, _buttonShoot;

    void onValueChange_GKDeltaDistance(float val);
    void OnToggle_BeGoalKeeper(bool val);
    void OnClick_GKMoveLeft();
    void OnClick_GKMoveRight();

private:
    void awake() override { share = this; }
    void onEnable() override;
    void OnChangeIsAIControl(bool byComputer);
};

} // namespace tc
