#pragma once

namespace tc {

class ChestRewardController;
class Object;

/// The chest's bar goes on `map`. Its flying stars and its opening go on `canvas`, over all that is there so far.
ChestRewardController& addStarChest(Object& map, Object& canvas);

} // namespace tc
