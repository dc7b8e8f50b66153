// The online mode on the home screen: the team's view inside the team picker, and the windows that open over it.
#pragma once

namespace tc {

class Button;
class LevelLoader;
class MundialOnlineHome;
class Object;
class StartSelectTeam;
struct Economy;

struct OnlinePanel {
    MundialOnlineHome& home;
    /// Opens the ranking.
    Button& leaderboardButton;
    /// An empty layer over the whole screen, which shows for as long as the panel does.
    Object& windows;
    /// Of the team view's footballer, for the wardrobe to dress.
    Object& modelHead;
};

/// Add it after the picker, and before the hub.
OnlinePanel addOnlinePanel(Object& canvas, StartSelectTeam& picker, const Economy& economy, LevelLoader& loader);

} // namespace tc
