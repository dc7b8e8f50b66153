// The views and windows of the offline World Cup's screen. Each hands what it builds to the controller.
#pragma once

namespace tc {

class Object;
class TournamentController;
struct Economy;

/// These three fill a column, and leave its top corners and its foot to the screen's buttons.
void addGroupView(Object& column, TournamentController& cup);
void addRoundViews(Object& column, TournamentController& cup);
void addBracket(Object& column, TournamentController& cup);

/// New World Cup, qualified, knocked out, and the winner's chest.
void addCupWindows(Object& panel, TournamentController& cup, const Economy& economy);

} // namespace tc
