#pragma once

#include "engine/scene/Event.h"
#include "game/career/LevelTable.h"

namespace tc {

class Button;
class Scrollbar;
class Text;

/// One row of the list of stages; its place among its siblings is its stage.
class TravelItem final : public Component {
public:
    Ref<Button> goButton;
    Ref<Scrollbar> cupsBar;
    Ref<Scrollbar> starsBar;
    Ref<Text> cupsText;
    Ref<Text> starsText;
    Ref<Object> content;
    Ref<Object> contentLocked;
    /// What the bars count up to, and the cups of the stage before that open this one.
    int reqCups = kCupsPerStage;
    /// The player chose the stage that is already in play.
    Event<> onStay;

    static void GoToStage(int stageNumber);

private:
    void start() override;
    void UnlockThisOne(int stage) const;
    void showProgress(const std::vector<int>& stars) const;
};

} // namespace tc
