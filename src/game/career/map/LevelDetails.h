// The map's popup for the chosen level, and its Play button.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Event.h"
#include "game/career/LevelTable.h"

namespace tc {

class Image;
class LevelSystem;
class ScrollMapPosition;
class Text;

class LevelDetails final : public Component {
public:
    Ref<Text> ModeTitle;
    Ref<Text> LevelNumberText;
    Ref<Text> CostRewText;
    /// From the first star to the third.
    std::array<Ref<Text>, kMaxStars> requirementTexts;
    std::array<Ref<Text>, kMaxStars> rewardTexts;
    Ref<Image> Icon;
    /// By mode number; the moving target shares the still one's.
    std::vector<TexturePtr> Icons;
    Ref<Image> bandera;
    /// By stage.
    std::vector<TexturePtr> Banderas;
    Ref<Object> normalLevel;
    /// Child 0 is a tournament still to play, child 1 one that is won.
    Ref<Object> tournamentLevel;
    Ref<ScrollMapPosition> SaverMap;
    Ref<LevelSystem> lvlSys;

    /// After the popup has been filled, for whatever else the scene shows of the level.
    Event<const LevelSettings&> onFilled;
    /// Play was pressed without the hearts, and no lives reset is on offer.
    Event<> onShortOfHearts;

    void ReciveUpdateData();
    /// Takes no hearts: they are lost by failing, retrying or giving up.
    void PrepareLevelToLoad();
    void CloseWindow();

private:
    void showTournament();
    void showLevel();
    static Routine LoadMyLevel();

    LevelSettings level;
    bool started = false;
};

/// Leaves for a scene behind this scene's loading screen.
void loadBehindLoadingScreen(const std::string& scene);

} // namespace tc
