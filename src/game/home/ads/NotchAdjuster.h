// Makes room for the banner: moves or shrinks its element while one shows, and puts it back afterwards.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tc {

class NotchAdjuster final : public Component {
public:
    /// Layout units that come on top of `adjustAmount`.
    static constexpr float kBannerAllowance = 15;

    bool isBannerAdjuster = false;
    /// Moves down instead of up.
    bool topAdjust = false;
    /// Raises its bottom edge instead of moving.
    bool anchorAdjust = false;
    bool scaleAdjust = false;
    float scaleAmount = 0;
    float adjustAmount = 30;
    /// Catches up with the banner whenever it is shown, and not only at its start.
    bool needEnableReAdjust = false;

    void CheckOrientationChange();
    void RestoreAdjust();

private:
    /// Where the element rests without a banner.
    struct Placement {
        Vec3 localScale;
        /// The anchored position, or the local one for an object that has no rectangle.
        Vec2 position;
        Vec2 sizeDelta;
    };

    void onEnable() override;
    void start() override;

    Routine capture();
    Routine move();
    void place(Vec2 offset, float shrink) const;

    std::optional<Placement> original;
    RoutineHandle moving;
};

} // namespace tc
