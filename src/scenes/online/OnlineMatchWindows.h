// The windows of an online match: the result of each side, and the alerts over them.
#pragma once

namespace tc {

class MultiplayerGameplayManager;
class Object;
struct Economy;

namespace onlineMatch {

/// "AfterGameWin" and "AfterGameLose", with the rematch and the way home.
void addResults(Object& canvas, MultiplayerGameplayManager& match, const Economy& economy);
/// A lost connection, and too few coins for a rematch. Add them over the result windows.
void addAlerts(Object& canvas, MultiplayerGameplayManager& match, const Economy& economy);

} // namespace onlineMatch

} // namespace tc
