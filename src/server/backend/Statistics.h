// Season points and their leaderboards. Of two with equal points, the older account or the lower team key leads.
#pragma once

#include "protocol/BackendCalls.h"
#include "server/backend/Seasons.h"
#include "server/backend/Sql.h"

namespace tc::statistics {

std::vector<Statistic> ofPlayer(Sql& sql, RowId player, int season);

/// A player may choose a country and put himself on the board with no points; nothing else.
void update(Sql& sql, RowId player, int season, const call::UpdateStatistic& request);
/// Refuses points that no match could give: not a cup's, or from the computer playing the player's own country.
void checkPoints(Sql& sql, RowId player, int season, const call::PlayerScoreUp& result);
void addPoints(Sql& sql, RowId player, int season, const call::PlayerScoreUp& result);

/// From 0; none for a player who is not on that season's board with at least `leastPoints`, which spares the count of
/// everybody ahead for the many who have few.
std::optional<int> placeOnScore(Sql& sql, RowId player, int season, int leastPoints);

Leaderboard leaderboard(Sql& sql, Season current, const call::GetLeaderboard& request);
Leaderboard leaderboardAround(Sql& sql, RowId player, Season current, const call::GetLeaderboardAroundPlayer& request);

} // namespace tc::statistics
