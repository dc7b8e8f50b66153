#pragma once

namespace tc {

class Button;
class MundialOnlineHome;
class StartSelectTeam;

/// The player's footballer, his season so far and the six cups. Answers the button for the leaderboards.
Button& addTeamView(StartSelectTeam& picker, MundialOnlineHome& online);

} // namespace tc
