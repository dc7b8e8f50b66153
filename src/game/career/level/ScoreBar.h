// The level's points, its three stars, and the shots or seconds left.
#pragma once

#include "engine/assets/Assets.h"
#include "game/career/LevelManager.h"

namespace tc {

class Image;

/// How full a bar is at each of its stars.
using StarMarks = std::array<float, 3>;
inline constexpr StarMarks kScoreBarMarks{0.31F, 0.597F, 0.865F};

/// A bar's fill amount: it reaches each mark with that star's points, and is full beyond the third's.
float barFill(float points, const StarValues& requirements, const StarMarks& marks);

class ScoreBar final : public Component {
public:
    Ref<Text> pointsText;
    Ref<Image> BarFiller;
    /// Each has a clip, for when it lights.
    std::array<Ref<Image>, 3> Stars;
    std::array<Ref<Text>, 3> requirementTexts;
    TexturePtr StarsSpriteOn;
    Ref<AudioSource> starSound;
    /// It has a clip, for when the level is nearly over.
    Ref<Text> countText;
    Ref<Image> TimerImage;
    TexturePtr ShotsSprite;
    TexturePtr TimerSprite;

    void showLevel(const StarValues& requirements, bool timed);
    void showPoints(int points, const StarValues& requirements);
    void lightStar(int star) const;
    void showCount(int left);

private:
    /// The bar glides to its points.
    void update() override;

    float fill = 0;
    int lastCurrShots = -1;
    int warningCount = 1;
};

} // namespace tc
