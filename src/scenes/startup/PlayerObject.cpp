/*
 * Creates the object that holds the player's data and, beside it, one object for each backend
 * service. They share the order -100, so that number puts none of them ahead of another.
 */
#include "scenes/startup/PlayerObject.h"

#include "engine/scene/World.h"
#include "game/backend/DataBaseManager.h"
#include "game/backend/FacebookManager.h"
#include "game/backend/GPGSManager.h"
#include "game/backend/PlayfabLogger.h"
#include "game/career/LevelTable.h"
#include "game/career/Missions.h"
#include "game/core/DataSaver.h"
#include "platform/Settings.h"

#include <algorithm>

namespace tc {

DataSaver& addDataSaver(World& world) {
    auto& player = world.create("DataSaver").add<DataSaver>();
    player.setOrder(-100);
    player.missionReqs = missionRequirements();
    const Settings& chosen = settings();
    // Testing needs both the developer setting and a level above zero. The values below are filled
    // in either way, and clamped so that a bad setting stays in range: a level of -3 becomes 0.
    player.testing = {.isTesting = chosen.developer && chosen.refillLevels > 0,
                      .currentlevel = std::clamp(chosen.refillLevels, 0, kLevelsPerStage + 1),
                      .starsPerLevel = std::clamp(chosen.refillStars, 0, kMaxStars),
                      .currSkillLevel = std::clamp(chosen.refillSkill, 0, kTopSkill)};
    world.create("PlayfabLogger").add<PlayfabLogger>().setOrder(-100);
    world.create("FacebookManager").add<FacebookManager>().setOrder(-100);
    world.create("GPGSManager").add<GPGSManager>().setOrder(-100);
    world.create("DataBaseManager").add<DataBaseManager>().setOrder(-100);
    return player;
}

} // namespace tc
