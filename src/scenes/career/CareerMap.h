// The career's share of the scene "Home".
#pragma once

#include <vector>

namespace tc {

class LevelSystem;
class Object;

/// The scrolling map "Levels" over the whole canvas, with the training and challenge buttons. Add it under everything
/// else.
LevelSystem& addCareerMap(Object& canvas);

/// The level popup, the lives reset, the finished stage, the old users' reward, and the level carrier.
void addCareerWindows(Object& canvas, LevelSystem& levels);

struct GiftSpot {
    int level;
    int diamonds;
    /// An empty rectangle beside the level's button.
    Object& holder;
};

std::vector<GiftSpot> giftSpots(LevelSystem& levels);

} // namespace tc
