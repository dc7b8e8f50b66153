#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tc {

/// The offer to a player who is out of hearts: give up the stars of the newest checkpoint, and have them all back.
class LivesReset final : public Component {
public:
    void ResetLives(std::vector<int> levels, int firstLevel);
    void Confirmed() const;

private:
    std::vector<int> LevelsToReset;
    int checkPointint = 1;
};

} // namespace tc
