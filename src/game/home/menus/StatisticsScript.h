/*
 * Declares the statistics page, whose lines are addressed by one enum that indexes both text
 * arrays.
 */
#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace tc {

class Text;

/// Fills in the player's statistics whenever it is shown.
class StatisticsScript final : public Component {
public:
    // The values index Texts and Percents, so a new line goes before kLineCount, which sizes both.
    enum Line {
        kShots,
        kGoals,
        kCorners,
        kPosts,
        kStreak,
        kDistance,
        kFireballs,
        kMissions,
        kItems,
        kLevels,
        kLineCount
    };

    /// By `Line`.
    std::array<Ref<Text>, kLineCount> Texts;
    // Only the lines with a share or a total are written here.
    std::array<Ref<Text>, kLineCount> Percents;
    int TotalMissions = 0;
    int TotalLevels = 0;

private:
    void onEnable() override;

    void showShareOfShots(Line line, int count) const;
    void showProgress(Line line, int done, int total) const;
};

} // namespace tc
