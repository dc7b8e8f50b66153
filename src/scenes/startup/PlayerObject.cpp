#include "scenes/startup/PlayerObject.h"

#include "engine/scene/World.h"
#include "game/backend/DataBaseManager.h"
#include "game/backend/FacebookManager.h"
#include "game/backend/GPGSManager.h"
#include "game/backend/PlayfabLogger.h"
#include "game/career/Missions.h"
#include "game/core/DataSaver.h"

namespace tc {

DataSaver& addDataSaver(World& world) {
    auto& player = world.create("DataSaver").add<DataSaver>();
    player.setOrder(-100);
    player.missionReqs = missionRequirements();
    world.create("PlayfabLogger").add<PlayfabLogger>().setOrder(-100);
    world.create("FacebookManager").add<FacebookManager>().setOrder(-100);
    world.create("GPGSManager").add<GPGSManager>().setOrder(-100);
    world.create("DataBaseManager").add<DataBaseManager>().setOrder(-100);
    return player;
}

} // namespace tc
