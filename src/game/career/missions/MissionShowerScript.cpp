/*
 * Shows the current mission's count against its target and replays the label's animation.
 */
#include "game/career/missions/MissionShowerScript.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "game/career/Missions.h"
#include "game/core/DataSaver.h"

#include <fmt/core.h>

namespace tc {

void MissionShowerScript::UpdateText() {
    const DataSaver& player = *DataSaver::instance;
    if (!missionExists(player.currMission)) return;
    const int target = player.missionReqs.at(player.currMission);
    // The first update past the target still shows, as 3/3 for a count of 4 and a target of 3;
    // later ones stop here.
    if (player.currMissionCounter > target && std::exchange(completed, true)) return;
    MyText->text = fmt::format("{}/{}", std::min(player.currMissionCounter, target), target);
    object().require<Animation>().play();
}

} // namespace tc
