#pragma once

namespace tc {

class Button;
class MundialOnlineHome;
class Object;
class StartSelectTeam;

struct TeamView {
    /// Does nothing until the scene binds it.
    Button& leaderboard;
    /// Where the footballer wears the player's hair style or cap; the wardrobe dresses it.
    Object& modelHead;
};

/// The player's footballer, his season so far and the six cups.
TeamView addTeamView(StartSelectTeam& picker, MundialOnlineHome& online);

} // namespace tc
