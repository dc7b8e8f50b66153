// What dresses the map from the player's state. Each acts once, when it starts.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tc {

class Button;
class Image;
class Text;

/// A lock over a button, which goes once the player has enough stars.
class StarsReqForNextStage final : public Component {
public:
    int reqstars = 0;
    Ref<Text> MyText;
    Ref<Object> Lock;
    Ref<Button> MyButton;

private:
    void start() override;
};

/// Until the player reaches a level, shows its children and keeps touches from its parent.
class LockerScript final : public Component {
public:
    int UnlockLevel = 1;

private:
    void start() override;
};

/// Leads its object's line through the buttons "Level (1)", "Level (2)" and so on.
class LineCreator final : public Component {
public:
    Ref<Object> LevelsParent;

private:
    void start() override;
};

/// Shows one part for each trophy of the stage in play.
class TrophyFragments final : public Component {
public:
    std::vector<Ref<Image>> Parts;

private:
    void start() override;
};

/// 0 for a stage that has no entry.
int trophiesOfStage();

} // namespace tc
