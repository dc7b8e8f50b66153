// Small things that point the player somewhere.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tc {

/// On a text, which shows another tip each time it is shown.
class TipsShower final : public Component {
public:
    static constexpr int numTips = 7;

private:
    void onEnable() override;
};

/// On a badge's image, which it switches on for a player who has many coins. Its parent's second child then moves.
class Exclamation1 final : public Component {
public:
    void StopAnim() const;

private:
    void start() override { startRoutine(check()); }

    Routine check() const;
    Object& sibling() const;
};

/// On a badge's image, which it shows while the current mission waits to be collected.
class Exclamation4 final : public Component {
    void update() override;
};

/// On a text, which it keeps at the number of the level to play next.
class NextLevelCaption final : public Component {
    void update() override;

    int level_ = 0;
    std::string language_;
};

} // namespace tc
